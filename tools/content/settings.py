"""The deployment's settings file, which holds the keys that game and server share."""

import json
import os
import secrets

from .project import ContentError

KEY_BYTES = 16
DEFAULT_CENTRAL_SERVER = "127.0.0.1:7600"
OWNER_ONLY = 0o600


def create_if_absent(path):
    if path.exists():
        return
    values = {
        "teaKey": secrets.token_hex(KEY_BYTES),
        "signingText": secrets.token_hex(KEY_BYTES),
        "centralServer": DEFAULT_CENTRAL_SERVER,
    }
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, OWNER_ONLY), "w") as file:
        file.write(json.dumps(values, indent=2) + "\n")


def tea_key(path):
    try:
        key = bytes.fromhex(json.loads(path.read_bytes())["teaKey"])
    except (ValueError, KeyError, TypeError):
        key = b""
    if len(key) != KEY_BYTES:
        raise ContentError(str(path), f'"teaKey" must be {2 * KEY_BYTES} hex digits')
    return key
