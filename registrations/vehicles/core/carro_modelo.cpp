/*
 * Describes TB_CARROMODELO to the framework and checks a model before it is written.
 * ValidarCarroModelo answers an empty string to accept and a message to refuse, looking only at
 * the two records it is given. The unique name is merely declared here, through DescricaoUnica;
 * the search for it needs the database and is done by the repository.
 */
#include "registrations/vehicles/core/carro_modelo.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

framework::TDefinicaoCadastro DefinicaoCadastroCarroModelos() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Modelos de Veículo");
    d.Tabela = QStringLiteral("TB_CARROMODELO");
    d.Chave = QStringLiteral("ID_CARROMODELO");
    d.Descricao = QStringLiteral("DESCRICAO");
    // The repository builds its SQL from this column too: numbers are counted within it, and it
    // completes the key of a model.
    d.ChavePai = QStringLiteral("ID_CARROMARCA");
    d.Regras.Perfil = framework::TPerfilCadastro::pcCarroModelo;
    d.Regras.LimiteDescricao = kLimiteDescricaoCarroModelo;
    d.DescricaoUnica = true;
    return d;
}

TRegistroCarroModelo NovoCarroModelo(int Marca) {
    TRegistroCarroModelo m;
    m.CodigoPai = Marca;
    return m;
}

bool IdentificarCarroModelo(const TRegistroCarroModelo& Dados) {
    return !Dados.Codigo.trimmed().isEmpty();
}

QString DescreverCarroModelo(const TRegistroCarroModelo& Dados) {
    return Dados.Descricao;
}

QString ValidarCarroModelo(framework::TAcaoCadastroSimples Acao,
                           const TRegistroCarroModelo& Original, TRegistroCarroModelo& Dados) {
    using framework::TAcaoCadastroSimples;
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // An empty Codigo passes, since a new model has no number until the repository gives it one.
    const QString msg = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoCarroModelo,
        {framework::TCampoObrigatorio::Criar(QString::fromUtf8("Marca do veículo"),
                                             Dados.CodigoPai > 0)});
    if (!msg.isEmpty())
        return msg;
    // Numbers belong to a brand, so model 3 moved from brand 1 to brand 2 could meet that brand's
    // own 3. An edit with brand 0 was already answered above as a missing field.
    if (Acao == TAcaoCadastroSimples::csEditar && Dados.CodigoPai != Original.CodigoPai)
        return QString::fromUtf8("A marca do modelo não pode ser alterada.");
    return {};
}

}  // namespace registrations
