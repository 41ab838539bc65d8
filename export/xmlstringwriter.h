// SPDX-License-Identifier: GPL-3.0-or-later
// pugixml's output gathered into a string, for the parts of a document the
// export builds in memory.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>

namespace sorvanto {

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

}  // namespace sorvanto
