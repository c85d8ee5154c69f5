/*
 * Describes the state register and decides whether an edited state may be saved. PrepararUF turns
 * away other actions first, then compares the edited record with Original: the identity must
 * match, and each rate goes through PercentualUFValido together with its earlier value. Code and
 * description are checked last, and the first failure decides the message.
 */
#include "registrations/registries/core/uf.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

using platform::base::Currency;

framework::TDefinicaoCadastro DefinicaoCadastroUF() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Unidades Federativas");
    d.Tabela = QStringLiteral("TBUF");
    d.Chave = QStringLiteral("UF_IDUF");
    d.Descricao = QStringLiteral("UF_DESCRICAO");
    d.Regras.Perfil = framework::TPerfilCadastro::pcUF;
    d.Regras.CodigoManual = true;
    d.Regras.LimiteDescricao = kLimiteDescricaoUF;
    return d;
}

// FromRaw(100) is 0.01, as raw units are ten-thousandths. Equality is tested first, so a stored 0
// may stay 0, but changing 5 to 0 is refused.
bool PercentualUFValido(Currency Valor, Currency Anterior, Currency Limite) {
    return Valor == Anterior || (Valor >= Currency::FromRaw(100) && Valor <= Limite);
}

TRegistroUF NovoUF() {
    return {};
}

bool IdentificarUF(const TRegistroUF& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverUF(const TRegistroUF& Dados) {
    return Dados.Descricao;
}

QString PrepararUF(framework::TAcaoCadastroSimples Acao, const TRegistroUF& Original,
                   TRegistroUF& Dados) {
    if (Acao != framework::TAcaoCadastroSimples::csEditar)
        return QString::fromUtf8("O cadastro de UF permite somente alterações.");
    if (Dados.Codigo != Original.Codigo ||
        Dados.UnidadeFederativa.CodigoIBGE != Original.UnidadeFederativa.CodigoIBGE)
        return QString::fromUtf8("A sigla e o código IBGE da UF não podem ser alterados.");
    const Currency cem = Currency::FromInt(100);
    const Currency dois = Currency::FromInt(2);
    const auto& n = Dados.UnidadeFederativa;
    const auto& o = Original.UnidadeFederativa;
    if (!PercentualUFValido(n.ICMSInterestadual, o.ICMSInterestadual, cem))
        return QString::fromUtf8("Informe um percentual válido para o ICMS interestadual.");
    if (!PercentualUFValido(n.ICMSInterno, o.ICMSInterno, cem))
        return QString::fromUtf8("Informe um percentual válido para o ICMS interno.");
    // The direct comparison overrides the allowance for unchanged rates: an FCP stored as 3 and
    // left at 3 is still refused, whereas an unchanged ICMS rate passes whatever its value.
    if (n.FCP > dois || !PercentualUFValido(n.FCP, o.FCP, dois))
        return QString::fromUtf8("Informe um percentual válido para o FCP, limitado a 2%.");
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    return framework::ValidarIdentificacao(id, true, kLimiteDescricaoUF);
}

}  // namespace registrations
