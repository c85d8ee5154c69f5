/*
 * Holds the rules of a contract without touching the database: the table definition, the defaults
 * of a new record, validation, comparison and the text naming it. PrepararContrato is the entry
 * point when saving: it lets deletions through and hands the rest to ValidarContrato, with the
 * original record supplying the stored registration date. An empty string means valid, so callers
 * test the message and not a flag.
 */
#include "registrations/contracts/core/contrato.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

namespace {

bool Definida(const QDateTime& D) {
    return D.isValid();
}

// Two unset moments count as equal and a set one never equals an unset one, so clearing or filling
// an end date is seen as a change.
bool MesmoMomento(const QDateTime& A, const QDateTime& B) {
    if (!A.isValid() || !B.isValid())
        return A.isValid() == B.isValid();
    return A == B;
}

}  // namespace

framework::TConfiguracaoGravacaoFireDAC DefinicaoContratos() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Contratos");
    d.Tabela = QStringLiteral("TB_CONTRATO");
    d.Chave = QStringLiteral("ID_CONTRATO");
    d.Descricao = QStringLiteral("ATIVO");
    d.Observacao = QStringLiteral("OBSERVACAO");
    d.CampoValor = QStringLiteral("VALOR_CONTRATO");
    return d;
}

// The code stays empty and the customer 0, so the record is not yet identified and fails
// validation until a customer is chosen.
TRegistroContrato NovoContrato(const QDate& Hoje) {
    TRegistroContrato r;
    r.Contrato.Cadastro = QDateTime(Hoje, QTime(0, 0));
    r.Contrato.Inicio = QDateTime(Hoje, QTime(0, 0));
    r.Descricao = QStringLiteral("S");
    return r;
}

bool ContratoIdentificado(const TRegistroContrato& Registro) {
    return !Registro.Codigo.isEmpty();
}

QString DescreverContrato(const TRegistroContrato& Registro, const QString& NomeCliente) {
    return QStringLiteral("contrato ") + Registro.Codigo + QStringLiteral(" - ") + NomeCliente;
}

QString ValidarContrato(const QString& Ativo, const TDadosContrato& Dados,
                        const TDadosContrato& Armazenado, bool Editando) {
    using framework::TCampoObrigatorio;
    // All missing fields are gathered into one message. A blank flag such as " " is reported here,
    // while "X" passes and is refused by the last rule.
    const QString obrigatorios = framework::MensagemCamposObrigatorios(
        {TCampoObrigatorio::Criar(QStringLiteral("Cliente"), Dados.Cliente > 0),
         TCampoObrigatorio::Criar(QStringLiteral("Data de cadastro"), Definida(Dados.Cadastro)),
         TCampoObrigatorio::Criar(QStringLiteral("Data inicial"), Definida(Dados.Inicio)),
         TCampoObrigatorio::Criar(QStringLiteral("Ativo"), !Ativo.trimmed().isEmpty())});
    if (!obrigatorios.isEmpty())
        return obrigatorios;
    if (Editando && !MesmoMomento(Dados.Cadastro, Armazenado.Cadastro))
        return kCadastroContratoPreservado;
    // The start is known to be set by now. An end equal to the start is accepted, and an unset end
    // skips the rule.
    if (Definida(Dados.Fim) && Dados.Fim < Dados.Inicio)
        return kFimAntesDoInicio;
    // The comparison is exact: "s" or "S " is refused, although the required-field check trims.
    if (Ativo != QLatin1String("S") && Ativo != QLatin1String("N"))
        return kInformeContratoAtivo;
    return {};
}

QString PrepararContrato(framework::TAcaoCadastroSimples Acao, const TRegistroContrato& Original,
                         TRegistroContrato& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarContrato(Dados.Descricao, Dados.Contrato, Original.Contrato,
                           Acao == framework::TAcaoCadastroSimples::csEditar);
}

bool ContratosIguais(const TRegistroContrato& A, const TRegistroContrato& B) {
    return A.Observacao == B.Observacao && A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.Valor == B.Valor && A.Contrato.Cliente == B.Contrato.Cliente &&
           MesmoMomento(A.Contrato.Cadastro, B.Contrato.Cadastro) &&
           MesmoMomento(A.Contrato.Inicio, B.Contrato.Inicio) &&
           MesmoMomento(A.Contrato.Fim, B.Contrato.Fim);
}

}  // namespace registrations
