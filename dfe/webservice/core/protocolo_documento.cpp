/*
 * Turns text taken from an answer into file names, accepting only digits of the expected length,
 * so path characters cannot reach a name.
 */
#include "dfe/webservice/core/protocolo_documento.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/fxutil/texto.h"

namespace dfe {

QString NomeArquivoDoIdEvento(const QString& xml, int tamanho) {
    const qsizetype id = xml.indexOf(QStringLiteral("Id="));
    if (id < 0)
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // With "Id=" found at 10, reading starts at 16. Characters other than letters and digits are
    // dropped, which leaves a broken value too short for the size test below.
    const QString nome = platform::fxutil::SomenteLetrasENumeros(xml.mid(id + 6, tamanho));
    if (nome.size() != tamanho || !platform::fxutil::ApenasDigitos(nome))
        return QString();
    return nome;
}

bool ChaveDeArquivo(const QString& chave) {
    return chave.size() == 44 && platform::fxutil::ApenasDigitos(chave) &&
           util::ValidarChaveAcesso(chave);
}

}  // namespace dfe
