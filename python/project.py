# SPDX-License-Identifier: MIT
"""The sip-build and sip-install project of the package calstrip: PyQt-builder's, with the
package's own Python files installed beside the module, and PyQt6's .sip files found where
the PyQt6 that python3 imports has them (a system PyQt6 lies outside the folder that
sip-install installs into)."""

import os

import PyQt6
from pyqtbuild import PyQtProject
from sipbuild import Installable


class CalstripProject(PyQtProject):
    def apply_user_defaults(self, tool):
        self.sip_include_dirs.append(os.path.join(os.path.dirname(PyQt6.__file__), "bindings"))
        super().apply_user_defaults(tool)

    def update(self, tool):
        super().update(tool)
        package = Installable("package", target_subdir="calstrip")
        package.files.extend(os.path.join(self.root_dir, "calstrip", name) for name in ("__init__.py", "py.typed"))
        self.installables.append(package)
