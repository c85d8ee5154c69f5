/*
 * Checks the accountant's data and passes it on to be stored only when every check succeeds. The
 * checks run from required fields to CPF, CNPJ and CEP, and the first failure ends the call with a
 * message and the field concerned. The validators and the storage come from the caller, so the
 * rules here need no database.
 */
#include "framework/company/core/dados_contador.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace framework {

QString ColunaContador(TCampoContador campo) {
    // Indexed by the enum's numeric value, so the names must stay in the order of TCampoContador.
    static const char* const colunas[kCamposContador] = {
        "NOME",   "CPF",    "CNPJ", "CRC", "ENDERECO", "NUMERO", "COMPLEMENTO",
        "BAIRRO", "CIDADE", "UF",   "CEP", "FONE",     "FAX",    "EMAIL"};
    return QString::fromLatin1(colunas[static_cast<int>(campo)]);
}

TConfirmacaoCadastro ValidarEGravarContador(IContadorPersistencia& Persistencia,
                                            const TRegistroContador& Original,
                                            const TDadosContador& Dados, QString& Mensagem,
                                            TCampoContador& Campo,
                                            const TValidadorCEPContador& ValidarCEP,
                                            const TValidadorDocumentoContador& DocumentoValido) {
    using C = TCampoContador;
    // Also the field reported when required fields are missing, whichever they are, since that
    // rejection leaves Campo alone.
    Campo = C::ctNome;
    Mensagem.clear();
    // Text made only of spaces counts as not filled.
    auto preenchido = [&](C c) { return !Dados[c].trimmed().isEmpty(); };
    // CNPJ is not in this list: it is optional and is checked further down only when filled.
    const QString obrigatorios = MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Nome do contador"), preenchido(C::ctNome)),
        TCampoObrigatorio::Criar(QStringLiteral("CPF"), preenchido(C::ctCPF)),
        TCampoObrigatorio::Criar(QStringLiteral("CRC"), preenchido(C::ctCRC)),
        TCampoObrigatorio::Criar(QStringLiteral("Endereço"), preenchido(C::ctEndereco)),
        TCampoObrigatorio::Criar(QStringLiteral("Número"), preenchido(C::ctNumero)),
        TCampoObrigatorio::Criar(QStringLiteral("Bairro"), preenchido(C::ctBairro)),
        TCampoObrigatorio::Criar(QStringLiteral("Cidade"), preenchido(C::ctCidade)),
        TCampoObrigatorio::Criar(QStringLiteral("UF"), preenchido(C::ctUF)),
        TCampoObrigatorio::Criar(QStringLiteral("CEP"), preenchido(C::ctCEP)),
    });
    if (!obrigatorios.isEmpty()) {
        Mensagem = obrigatorios;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    // The CPF is known to be filled here, so an empty one is reported as missing, not as invalid.
    if (!DocumentoValido(Dados[C::ctCPF].trimmed())) {
        Campo = C::ctCPF;
        Mensagem = QStringLiteral("CPF digitado inválido.");
        return TConfirmacaoCadastro::ccRejeitada;
    }
    if (preenchido(C::ctCNPJ) && !DocumentoValido(Dados[C::ctCNPJ].trimmed())) {
        Campo = C::ctCNPJ;
        Mensagem = QStringLiteral("CNPJ digitado inválido.");
        return TConfirmacaoCadastro::ccRejeitada;
    }
    // The CEP is checked together with the UF. An empty answer means accepted; otherwise the text
    // is the reason and ends the message.
    const QString erroCEP = ValidarCEP(Dados[C::ctCEP].trimmed(), Dados[C::ctUF].trimmed(), true);
    if (!erroCEP.isEmpty()) {
        Campo = C::ctCEP;
        Mensagem = QStringLiteral("O CEP digitado não é válido. ") + erroCEP;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    // The trimming above serves the checks only; Dados goes on as received. From here Gravar
    // decides the result and may set Mensagem.
    return Persistencia.Gravar(Original, Dados, Mensagem);
}

}  // namespace framework
