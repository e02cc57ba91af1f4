/*
 * Hashes bytes with Qt's MD5 and gives the digest as text; empty input has one too.
 */
#include "runtime/storage/Digest.h"

#include <QCryptographicHash>

namespace runtime {

std::string md5(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toStdString();
}

} // namespace runtime
