/*
 * Checks the typed codes of the correspondences and puts them in the form they are stored in,
 * without touching the database.
 */
#include "tax/correspondencia/core/correspondencia.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace tax {

bool CstPisCofinsValido(int CST) {
    return (CST >= 1 && CST <= 9) || (CST >= 49 && CST <= 56) || (CST >= 60 && CST <= 67) ||
           (CST >= 70 && CST <= 75) || CST == 98 || CST == 99;
}

bool NormalizarCSTFinal(QString& CSTFinal, QString& Mensagem) {
    Mensagem.clear();
    const QString t = CSTFinal.trimmed();
    if (t.isEmpty()) {
        CSTFinal.clear();
        return true;
    }
    bool ok = false;
    // Going through a number drops extra zeros before two digits are written back: "099" becomes
    // 99 and then "99". On refusal CSTFinal keeps the text as typed.
    const int n = t.toInt(&ok);
    if (!ok || !CstPisCofinsValido(n)) {
        Mensagem = mensagens_correspondencia::kCSTDigitadoInvalido;
        return false;
    }
    CSTFinal = QString::number(n).rightJustified(2, QLatin1Char('0'));
    return true;
}

QString ValidarCorrespondenciaCFOP(int CFOPFornecedor, int CFOPEntrada) {
    using framework::TCampoObrigatorio;
    return framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QStringLiteral("CFOP Fornecedor"), CFOPFornecedor > 0),
         TCampoObrigatorio::Criar(QStringLiteral("CFOP Entrada"), CFOPEntrada > 0)});
}

}  // namespace tax
