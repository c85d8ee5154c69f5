/*
 * Creates, compares and checks cash-book entries without touching a database. The comparison
 * decides whether a stored entry is still the version a user opened, so a field added to the entry
 * has to be added there too. The rule step changes the entry it checks, and its checks run from
 * missing fields to wrong values, stopping at the first message.
 */
#include "finance/cashbook/core/lancamento_caixa.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace finance {

TLancamentoCaixa CriarLancamentoCaixa() {
    TLancamentoCaixa l;
    l.Tipo = QStringLiteral("C");
    l.Emissao = QDateTime(QDate::currentDate(), QTime(0, 0));
    return l;
}

bool LancamentoCaixaIdentificado(const TLancamentoCaixa& Lancamento) {
    return Lancamento.Codigo > 0;
}

QString DescreverLancamentoCaixa(const TLancamentoCaixa& Lancamento) {
    return Lancamento.Historico;
}

bool LancamentosCaixaIguais(const TLancamentoCaixa& A, const TLancamentoCaixa& B) {
    return A.Codigo == B.Codigo && A.Tipo == B.Tipo && A.Natureza == B.Natureza &&
           A.Emissao == B.Emissao && A.Valor == B.Valor && A.Historico == B.Historico;
}

QString ValidarLancamentoCaixa(framework::TAcaoCadastroSimples Acao,
                               const TLancamentoCaixa& /*Original*/, TLancamentoCaixa& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    // Trimming comes before the checks, so a history of blanks counts as missing and outer blanks
    // do not use up the limit.
    Dados.Historico = Dados.Historico.trimmed();
    using framework::TCampoObrigatorio;
    const QString faltam = framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Tipo"), !Dados.Tipo.isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("Natureza"), Dados.Natureza > 0),
        TCampoObrigatorio::Criar(QString::fromUtf8("Data de emissão"),
                                 Dados.Emissao.isValid() && Dados.Emissao.date().isValid()),
        TCampoObrigatorio::Criar(QStringLiteral("Valor"), Dados.Valor > platform::base::Currency()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Histórico"), !Dados.Historico.isEmpty()),
    });
    if (!faltam.isEmpty())
        return faltam;
    // An empty type was already reported as missing above; this refuses other texts such as "X".
    if (Dados.Tipo != QLatin1String("C") && Dados.Tipo != QLatin1String("D"))
        return mensagens_caixa::kTipoInvalido;
    if (Dados.Historico.size() > kLimiteHistoricoCaixa)
        return mensagens_caixa::kHistoricoLongo;
    return {};
}

}  // namespace finance
