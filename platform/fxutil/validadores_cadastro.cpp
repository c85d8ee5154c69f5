/*
 * Adapts the document, state-registration and postal-code validators to the needs of registration
 * records. The postal code is first reduced to its digits by form, then judged for the state by
 * ValidarCEPUF; the other ValidarCEP overload and CEPValido go through the same path. An empty
 * message means accepted throughout.
 */
#include "platform/fxutil/validadores_cadastro.h"

#include "platform/fxutil/cep_uf.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

// The 8 digits of a postal code in one of its accepted forms; a null text for any other form
// (an empty text gives an empty, non-null one).
QString DigitosCEPAceito(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        return QLatin1String("");
    }
    QString digitos;
    if (t.size() == 8) {
        digitos = t;
    } else if (t.size() == 9 && t[5] == QChar('-')) {
        // The mask is checked by position: "01310-100" gives "01310" + "100", and the dotted form
        // below is cut around its two marks in the same way.
        digitos = t.left(5) + t.mid(6);
    } else if (t.size() == 10 && t[2] == QChar('.') && t[6] == QChar('-')) {
        digitos = t.left(2) + t.mid(3, 3) + t.mid(7);
    }
    return digitos.size() == 8 && ApenasDigitos(digitos) ? digitos : QString();
}

}  // namespace

bool DocumentoCPFCNPJValido(const QString& documento) {
    return CPFouCNPJValido(documento);
}

bool InscricaoEstadualValida(const QString& inscricao, const QString& uf, QString& mensagem) {
    // Trimming makes a text of blanks alone count as no message.
    mensagem = ValidarIE(inscricao, uf).trimmed();
    return mensagem.isEmpty();
}

bool ValidarCEP(const QString& cep, const QString& uf, bool obrigatorio, QString& mensagem) {
    const QString digitos = DigitosCEPAceito(cep);
    // The null test must come first, because a null QString is also empty and a malformed code
    // would otherwise pass as an optional blank one.
    if (digitos.isNull()) {
        mensagem = QStringLiteral(
            "CEP deve ter 8 dígitos. Informe somente os números ou use a máscara do CEP.");
    } else if (digitos.isEmpty() && !obrigatorio) {
        mensagem.clear();
    } else {
        // Reached with 8 digits, or with an empty text when the code is required; the validator
        // then supplies the message.
        mensagem = ValidarCEPUF(digitos, uf);
    }
    return mensagem.isEmpty();
}

QString ValidarCEP(const QString& cep, const QString& uf, bool obrigatorio) {
    QString mensagem;
    ValidarCEP(cep, uf, obrigatorio, mensagem);
    return mensagem;
}

bool CEPValido(const QString& cep, const QString& uf) {
    QString mensagem;
    return ValidarCEP(cep, uf, false, mensagem);
}

}  // namespace platform::fxutil
