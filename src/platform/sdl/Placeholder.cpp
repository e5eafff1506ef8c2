#include "platform/FrontEnd.h"

// Stand-in until the window front end lands.
std::unique_ptr<FrontEnd> CreateSdlFrontEnd(const FrontEndOptions&, std::string* error) {
  if (error) *error = "this build has no window front end yet";
  return nullptr;
}
