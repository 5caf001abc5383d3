#!/usr/bin/env python3
"""Validates JSON Lines on standard input against the JSON Schema named as the argument.

Prints each line that is not valid with the reason and ends with 1; with 0 when every line is
valid and there was at least one; with 3 when python3-jsonschema is not installed.
"""
import json
import sys

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed", file=sys.stderr)
    sys.exit(3)


def main():
    with open(sys.argv[1], encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft7Validator.check_schema(schema)
    validator = jsonschema.Draft7Validator(schema)
    count = 0
    invalid = 0
    for number, line in enumerate(sys.stdin, start=1):
        count += 1
        errors = list(validator.iter_errors(json.loads(line)))
        if errors:
            invalid += 1
            best = jsonschema.exceptions.best_match(errors)
            print(f"line {number}: {best.message} at {list(best.absolute_path)}: {line.strip()[:300]}")
    print(f"{count} lines, {invalid} not valid")
    sys.exit(1 if invalid or count == 0 else 0)


main()
