"""The content build: one module per kind of content, run by build.py. See docs/content.md."""
