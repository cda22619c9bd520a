#include "dataentry/fields/conversion_error.h"

#include <string>

#include "dataentry/console/error_line.h"

namespace dataentry {

void ShowConversionError(std::size_t position) {
  ShowError("** CONVERSION ERROR " + std::to_string(position));
}

void ReportConversionError(std::size_t position, const FieldEntry& entry) {
  ShowConversionError(position);
  entry.Draw();  // the error line may have covered the field
}

}  // namespace dataentry
