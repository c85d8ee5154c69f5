/*
 * Converts single values between the wizard's texts and numbers and the forms its statements and
 * memory tables hold; the functions share no state.
 */
#include "tools/nfeimport/datamodule/store/valores_importacao.h"

#include "platform/base/currency.h"
#include "platform/base/text_encoding.h"
#include "platform/db/query.h"
#include "platform/fxutil/texto.h"

namespace tools::nfeimport {

void LigarTexto(platform::db::Query& q, const QString& nome, const QString& valor) {
    if (valor.isEmpty())
        q.ParamByName(nome).Clear();
    else
        q.ParamByName(nome).SetValue(platform::base::TextoLatin1(valor));
}

double NumeroDe(const QVariant& valor) {
    if (valor.metaType() == QMetaType::fromType<platform::base::Currency>())
        return valor.value<platform::base::Currency>().ToDouble();
    return valor.toDouble();
}

QString SoDigitos(const QString& texto) {
    return platform::fxutil::SomenteNumeros(texto);
}

}  // namespace tools::nfeimport
