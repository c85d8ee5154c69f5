/*
 * Describes and checks bank accounts for a generic registration framework. One function names the
 * table, key and description column, others build a blank record and put the type codes into
 * words, and ValidarRegistroBancoConta hands the record's parts to ValidarContaBancaria. Checks
 * answer with a message text, and an empty text means the data is accepted.
 */
#include "finance/banks/core/conta_bancaria.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace finance {

framework::TDefinicaoCadastro DefinicaoCadastroContasBancarias() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Contas Bancárias");
    d.Tabela = QStringLiteral("TB_BANCO_CONTA");
    d.Chave = QStringLiteral("ID_BANCO_CONTA");
    // The account number serves as the record's description, so the Descricao of a
    // TRegistroBancoConta is checked as the number further down.
    d.Descricao = QStringLiteral("NUMERO");
    d.Regras.Perfil = framework::TPerfilCadastro::pcBancoConta;
    d.Regras.LimiteDescricao = kLimiteNumeroConta;
    return d;
}

TDadosContaBancaria CriarDadosContaBancaria() {
    TDadosContaBancaria d;
    d.Tipo = QStringLiteral("C");
    return d;
}

TRegistroBancoConta CriarRegistroBancoConta() {
    TRegistroBancoConta r;
    r.ContaBancaria = CriarDadosContaBancaria();
    return r;
}

bool RegistroBancoContaIdentificado(const TRegistroBancoConta& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverRegistroBancoConta(const TRegistroBancoConta& Dados) {
    return Dados.Descricao;
}

QString ExibirTipoConta(const QString& Tipo) {
    if (Tipo == QLatin1String("C"))
        return QStringLiteral("Conta Corrente");
    if (Tipo == QLatin1String("P"))
        return QString::fromUtf8("Poupança");
    if (Tipo == QLatin1String("I"))
        return QStringLiteral("Investimento");
    if (Tipo == QLatin1String("O"))
        return QStringLiteral("Interno");
    return Tipo;
}

QString ValidarContaBancaria(const TDadosContaBancaria& c, const QString& Numero,
                             int LimiteNumero) {
    using framework::TCampoObrigatorio;
    // Ids count as filled from 1 up, so the default 0 is reported as missing. Texts are trimmed
    // for this test only, so blanks alone count as missing.
    const QString faltando = framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Banco"), c.Banco > 0),
        TCampoObrigatorio::Criar(QString::fromUtf8("Natureza do lançamento"),
                                 c.NaturezaLancamento > 0),
        TCampoObrigatorio::Criar(QStringLiteral("Tipo de conta"), !c.Tipo.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Agência"), !c.Agencia.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Número da conta"), !Numero.trimmed().isEmpty()),
    });
    if (!faltando.isEmpty())
        return faltando;
    // The comparison is exact and untrimmed: "C " passes the required check above but is refused
    // here.
    if (c.Tipo != QLatin1String("C") && c.Tipo != QLatin1String("P") &&
        c.Tipo != QLatin1String("I") && c.Tipo != QLatin1String("O"))
        return kMsgTipoContaInvalido;
    // Sizes include surrounding blanks: a branch of 10 characters passes, and one of 11 is
    // refused.
    if (c.Agencia.size() > kLimiteAgencia || Numero.size() > LimiteNumero)
        return kMsgLimitesAgenciaNumero;
    if (c.Gerente.size() > kLimiteGerente || c.Telefone.size() > kLimiteTelefone)
        return kMsgLimitesGerenteTelefone;
    return {};
}

QString ValidarRegistroBancoConta(framework::TAcaoCadastroSimples Acao,
                                  const TRegistroBancoConta& /*Original*/,
                                  TRegistroBancoConta& Dados) {
    // A deletion stores none of the fields, so incomplete data must not block it.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarContaBancaria(Dados.ContaBancaria, Dados.Descricao, kLimiteNumeroConta);
}

}  // namespace finance
