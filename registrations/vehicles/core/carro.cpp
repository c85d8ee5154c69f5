/*
 * Holds the vehicle rule, the name a vehicle goes by in messages and the settings that describe
 * TB_CARRO to the framework. On a write the record goes through PrepararCarro, which hands its
 * plate, chassis and choices to ValidarCarro and answers the resulting message, where empty means
 * accepted. None of it reads the database, so a repeated plate is not noticed here.
 */
#include "registrations/vehicles/core/carro.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

bool ValidarCarro(const TDadosVeiculo& Veiculo, const QString& Placa, const QString& Chassi,
                  int LimiteChassi, QString& Mensagem) {
    using framework::TCampoObrigatorio;
    // The assignment also drops whatever text the caller left in Mensagem; the later checks run
    // only while it is empty, which is what makes the first failure win.
    Mensagem = framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QStringLiteral("Placa"), !Placa.trimmed().isEmpty()),
         TCampoObrigatorio::Criar(QStringLiteral("Marca"), Veiculo.Marca > 0),
         TCampoObrigatorio::Criar(QStringLiteral("Modelo"), Veiculo.Modelo > 0),
         TCampoObrigatorio::Criar(QStringLiteral("Cor"), Veiculo.Cor > 0),
         TCampoObrigatorio::Criar(QStringLiteral("Combustível"), Veiculo.Combustivel > 0),
         TCampoObrigatorio::Criar(QStringLiteral("Ano de fabricação"), Veiculo.AnoFabricacao != 0),
         TCampoObrigatorio::Criar(QStringLiteral("Ano do modelo"), Veiculo.AnoModelo != 0)});
    // The hyphen counts: "ABC-1234" has eight characters and passes, "ABCD-1234" has nine and is
    // refused.
    if (Mensagem.isEmpty() && Placa.trimmed().size() > 8)
        Mensagem = QStringLiteral("A placa deve ter até oito caracteres.");
    // Both ends are accepted, so 1900 and 2050 pass while 1899 and 2051 fail. A year of 0 was
    // already reported above as missing.
    const auto fora = [](int ano) { return ano < 1900 || ano > 2050; };
    if (Mensagem.isEmpty() && fora(Veiculo.AnoFabricacao))
        Mensagem = QStringLiteral("Informe o ano de fabricação entre 1900 e 2050.");
    if (Mensagem.isEmpty() && fora(Veiculo.AnoModelo))
        Mensagem = QStringLiteral("Informe o ano do modelo entre 1900 e 2050.");
    // An empty chassis passes, as it is not among the required fields.
    if (Mensagem.isEmpty() && Chassi.size() > LimiteChassi)
        Mensagem = QStringLiteral("O chassi deve ter até %1 caracteres.").arg(LimiteChassi);
    return Mensagem.isEmpty();
}

QString DescricaoCarro(const TRegistroCarro& Carro) {
    const QString chassi = Carro.Descricao.trimmed();
    return chassi.isEmpty() ? Carro.Codigo.trimmed()
                            : Carro.Codigo.trimmed() + QStringLiteral(" - ") + chassi;
}

framework::TDefinicaoCadastro DefinicaoCadastroCarros() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Veículos");
    d.Tabela = QStringLiteral("TB_CARRO");
    d.Chave = QStringLiteral("PLACA");
    d.Descricao = QStringLiteral("CHASSI");
    d.Regras.Perfil = framework::TPerfilCadastro::pcVeiculo;
    d.Regras.CodigoManual = true;
    d.Regras.LimiteDescricao = kLimiteChassi;
    return d;
}

QString PrepararCarro(framework::TAcaoCadastroSimples Acao, const TRegistroCarro& /*Original*/,
                      TRegistroCarro& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    QString mensagem;
    // The bool result can be dropped because the message says the same: it is empty exactly when
    // the rule holds.
    ValidarCarro(Dados.Veiculo, Dados.Codigo, Dados.Descricao, kLimiteChassi, mensagem);
    return mensagem;
}

bool IdentificarCarro(const TRegistroCarro& Dados) {
    return !Dados.Codigo.trimmed().isEmpty();
}

}  // namespace registrations
