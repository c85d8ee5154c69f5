/*
 * Holds the in-memory rules for bank movements and statement filters, without touching the
 * database. The operation table is the single source of the debit or credit type, and the
 * required-field check relies on it to recognise a code. Movement checks collect every missing
 * caption into a list, while the filter check throws at the first fault.
 */
#include "finance/banks/core/movimento_bancario.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace finance {

const QVector<TOperacaoBancaria>& OperacoesBancarias() {
    // Built once on the first call and handed out by reference, so callers share one constant
    // list.
    static const QVector<TOperacaoBancaria> kOperacoes = {
        {"CHQ", "Cheque", "D"},
        {"DEP", "Depósito", "C"},
        {"DEB", "Débito com Conta", "D"},
        {"CRD", "Crédito em Conta", "C"},
    };
    return kOperacoes;
}

QString TipoOperacaoBancaria(const QString& Operacao) {
    for (const auto& o : OperacoesBancarias())
        if (Operacao == QLatin1String(o.Codigo))
            return QString::fromLatin1(o.Tipo);
    return {};
}

TMovimentoBancario CriarMovimentoBancario(int Usuario, const QDate& Data) {
    TMovimentoBancario m;
    m.UsuarioInclusao = Usuario;
    m.Lancamento = Data;
    m.Vencimento = Data;
    m.Operacao = QStringLiteral("CHQ");
    return m;
}

QStringList CamposObrigatoriosMovimento(const TMovimentoBancario& m) {
    QStringList r;
    if (m.Conta < 1)
        r << QString::fromUtf8("Conta bancária");
    if (!m.Lancamento.isValid())
        r << QString::fromUtf8("Data de lançamento");
    if (!m.Vencimento.isValid())
        r << QString::fromUtf8("Data de vencimento");
    // An unknown code has no type, so "XYZ" is reported just like an empty operation.
    if (TipoOperacaoBancaria(m.Operacao).isEmpty())
        r << QString::fromUtf8("Tipo de operação");
    if (m.Historico.trimmed().isEmpty())
        r << QString::fromUtf8("Histórico");
    if (m.UsuarioInclusao < 1)
        r << QString::fromUtf8("Operador de lançamento");
    return r;
}

void ValidarFiltroExtratoBancario(const TFiltroExtratoBancario& f) {
    if (f.Conta <= 0)
        throw framework::EArgumentException(kMsgSelecioneConta);
    if (!f.Inicio.isValid())
        throw framework::EArgumentException(QStringLiteral("Informe a data inicial."));
    if (!f.Fim.isValid())
        throw framework::EArgumentException(QStringLiteral("Informe a data final."));
    // Equal dates pass, so a statement of a single day is allowed.
    if (f.Inicio > f.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
}

}  // namespace finance
