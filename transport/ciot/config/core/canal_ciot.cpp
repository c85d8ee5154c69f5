/*
 * Validates edited CIOT channel configurations and hands the changed ones to storage.
 * GravarCanaisCIOT normalises each edited row, pairs it with the stored row of the same Id, skips
 * it when both are equal and validates the rest; storage is called once, and only when no row has
 * an error. The validator joins a table of per-operator demands with the rules common to all
 * channels. It does not trim or change case itself, so it expects normalised input.
 */
#include "transport/ciot/config/core/canal_ciot.h"

#include "platform/base/recusa.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

namespace transport {

namespace {

// Fourteen characters: twelve digits or capital letters, then two digits, as in "12ABC34501DE35".
const QString kPadraoCNPJ = QStringLiteral("[0-9A-Z]{12}[0-9]{2}");

// What an active operator's channel requires, each with the operator's text: the matrix CNPJ,
// the integrator (when it has one) and the credential.
struct TExigenciasOperadoraCIOT {
    // Refers to the channel constant without copying it, so the constant must outlive the table.
    const QString& Canal;
    const char* Matriz;
    const char* Integrador;
    const char* Credencial;
};

// ANTT has no entry, so an active ANTT account has to meet only the common rules. A null
// integrator text switches that check off.
const TExigenciasOperadoraCIOT kExigenciasOperadoras[] = {
    {kCanalEFrete, "Informe o CNPJ da matriz eFrete, sem pontuação.",
     "Informe o identificador do integrador eFrete.", "Informe a referência da credencial eFrete."},
    {kCanalPamcard, "Informe o CNPJ da matriz Pamcard, sem pontuação.", nullptr,
     "Selecione o certificado habilitado pela Pamcard."},
};

// Accepts the space (0x20) up to the tilde (0x7E), so a tab or "ç" fails. Empty text passes, which
// is why the caller tests for it first.
bool SoASCIIVisivel(const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

}  // namespace

TConfiguracaoCanalCIOT NormalizarConfiguracaoCanalCIOT(const TConfiguracaoCanalCIOT& c) {
    TConfiguracaoCanalCIOT n = c;
    n.Canal = c.Canal.trimmed().toUpper();
    n.Escopo = c.Escopo.trimmed();
    n.ReferenciaCredencial = c.ReferenciaCredencial.trimmed();
    n.MatrizUnidade = c.MatrizUnidade.trimmed();
    n.Integrador = c.Integrador.trimmed();
    return n;
}

QStringList ValidarConfiguracaoCanalCIOT(const TConfiguracaoCanalCIOT& c) {
    QStringList m;
    bool ok = false;
    TabelaCanalCIOT().Valor(ok, c.Canal);
    // The upper-case comparison refuses a code such as "antt" whatever the table's lookup makes of
    // letter case.
    if (!ok || c.Canal != c.Canal.toUpper())
        m.append(QStringLiteral("Selecione o canal CIOT."));
    for (const TExigenciasOperadoraCIOT& e : kExigenciasOperadoras) {
        // An inactive configuration may be saved incomplete; the account and length rules further
        // down still apply to it.
        if (!c.Ativa || c.Canal != e.Canal)
            continue;
        if (!CasaPadraoCIOT(c.MatrizUnidade, kPadraoCNPJ))
            m.append(QString::fromUtf8(e.Matriz));
        if (e.Integrador && c.Integrador.isEmpty())
            m.append(QString::fromUtf8(e.Integrador));
        if (c.ReferenciaCredencial.isEmpty())
            m.append(QString::fromUtf8(e.Credencial));
    }
    // At most one message about the account, length before characters: 81 characters ending in "ç"
    // report only the length.
    if (c.Escopo.isEmpty())
        m.append(QStringLiteral("Informe a identificação da conta."));
    else if (c.Escopo.size() > 80)
        m.append(QStringLiteral("A identificação da conta aceita até 80 caracteres."));
    else if (!SoASCIIVisivel(c.Escopo))
        m.append(QStringLiteral("Use caracteres sem acento na identificação da conta."));
    if (c.ReferenciaCredencial.size() > 128)
        m.append(QStringLiteral("A referência da credencial aceita até 128 caracteres."));
    if (c.MatrizUnidade.size() > 80)
        m.append(QStringLiteral("A matriz ou unidade aceita até 80 caracteres."));
    if (c.Integrador.size() > 80)
        m.append(QStringLiteral("O identificador do integrador aceita até 80 caracteres."));
    return m;
}

void GravarCanaisCIOT(IGravacaoCanalCIOT& gravacao, const QList<TConfiguracaoCanalCIOT>& gravados,
                      const QList<TConfiguracaoCanalCIOT>& editados) {
    QStringList erros;
    QList<TAlteracaoCanalCIOT> alteracoes;
    for (int i = 0; i < editados.size(); ++i) {
        const TConfiguracaoCanalCIOT atual = NormalizarConfiguracaoCanalCIOT(editados.at(i));
        // Stays empty when no stored row has this Id. A new row's Id of -1 already differs from
        // the empty row's 0, so a new row always counts as changed.
        TConfiguracaoCanalCIOT original;
        for (const TConfiguracaoCanalCIOT& g : gravados) {
            if (g.Id == atual.Id) {
                original = g;
                break;
            }
        }
        if (atual == original)
            continue;
        // The number is the row's position in the edited list, unchanged rows included, and not
        // its Id.
        for (const QString& mensagem : ValidarConfiguracaoCanalCIOT(atual))
            erros.append(QStringLiteral("Canal %1. %2").arg(i + 1).arg(mensagem));
        alteracoes.append({original, atual});
    }
    // Thrown only after every row was checked, so the user sees all errors at once and the valid
    // changes are not stored without the others.
    if (!erros.isEmpty())
        throw platform::base::ERecusa(erros.join(QStringLiteral("\r\n")));
    if (!alteracoes.isEmpty())
        gravacao.Gravar(alteracoes);
}

}  // namespace transport
