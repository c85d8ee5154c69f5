/*
 * Validates a code-and-description record and plugs that check into the write flow. Missing fields
 * are looked for first and lengths second, and the first stage that fails gives the message; an
 * empty text means the record passed.
 */
#include "framework/cadastro/core/identificacao_cadastro.h"

namespace framework {

QString ValidarIdentificacaoCadastro(TIdentificacaoCadastro& Dados, bool CodigoManual,
                                     int LimiteDescricao,
                                     const QVector<TCampoObrigatorio>& Extras) {
    QVector<TCampoObrigatorio> campos;
    // With a generated code the condition is true whatever the text, so an empty code is not
    // reported as missing.
    campos.append(TCampoObrigatorio::Criar(QString::fromUtf8("Código"),
                                           !CodigoManual || !Dados.Codigo.trimmed().isEmpty()));
    campos.append(TCampoObrigatorio::Criar(QString::fromUtf8("Descrição"),
                                           !Dados.Descricao.trimmed().isEmpty()));
    campos += Extras;
    const QString faltam = MensagemCamposObrigatorios(campos);
    if (!faltam.isEmpty())
        return faltam;
    // Spaces count here although the required check trims them: "AB  " has four characters and is
    // refused. Generated codes have no such limit.
    if (CodigoManual && Dados.Codigo.size() > 3)
        return QString::fromUtf8("Informe um código com até três caracteres.");
    if (Dados.Descricao.size() > LimiteDescricao)
        return QString::fromUtf8("A descrição deve ter até %1 caracteres.").arg(LimiteDescricao);
    return {};
}

QString ValidarIdentificacao(TIdentificacaoCadastro& Dados, bool CodigoManual,
                             int LimiteDescricao) {
    return ValidarIdentificacaoCadastro(Dados, CodigoManual, LimiteDescricao, {});
}

TFluxoIdentificacaoCadastro::TFluxoIdentificacaoCadastro(
    std::shared_ptr<IRepositorioGravacaoCadastro<TIdentificacaoCadastro>> Repositorio,
    TPermissoesCadastroSimples Permissoes, TValidarIdentificacaoCadastro Validar)
    : TFluxoGravacaoCadastro(std::move(Repositorio), Permissoes), FValidar(std::move(Validar)) {}

bool TFluxoIdentificacaoCadastro::Identificar(const TIdentificacaoCadastro& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString TFluxoIdentificacaoCadastro::Preparar(TAcaoCadastroSimples Acao,
                                              const TIdentificacaoCadastro&,
                                              TIdentificacaoCadastro& Dados) {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    // The validator receives the caller's record itself, so whatever it normalises is what Salvar
    // then passes to Gravar.
    return FValidar(Dados);
}

}  // namespace framework
