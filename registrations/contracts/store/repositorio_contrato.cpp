/*
 * Maps a contract between its record, the generic registry framework and table TB_CONTRATO. Code,
 * description, remarks and value travel in the framework's shared fields, while the customer and
 * the three dates pass through the hooks below: extra select columns, a row reader, SQL fragments
 * and parameter binding. Column and parameter names must agree across these hooks, so a new column
 * has to be added to each of them.
 */
#include "registrations/contracts/store/repositorio_contrato.h"

#include "platform/db/query.h"

namespace registrations {

using framework::TAcaoCadastroSimples;

namespace {

// Returns an invalid QDateTime for a null column, which is how an open-ended contract reads. A
// column that arrives as a plain date becomes midnight of that day.
QDateTime Momento(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    const QVariant v = Linha.Valor(Nome);
    if (v.isNull() || !v.isValid())
        return {};
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

}  // namespace

TRepositorioContratoRegistro::TRepositorioContratoRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, DefinicaoContratos()) {}

framework::TCamposCadastro TRepositorioContratoRegistro::CamposDe(
    const TRegistroContrato& d) const {
    framework::TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    c.Observacao = d.Observacao;
    c.Valor = d.Valor;
    return c;
}

void TRepositorioContratoRegistro::RegistroDe(TRegistroContrato& d,
                                              const framework::TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao.trimmed();
    d.Observacao = c.Observacao;
    d.Valor = c.Valor;
}

bool TRepositorioContratoRegistro::Iguais(const TRegistroContrato& A,
                                          const TRegistroContrato& B) const {
    return ContratosIguais(A, B);
}

QString TRepositorioContratoRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(", ID_CLIENTE, DT_CADASTRO, DT_INICIO, DT_FINAL");
    // The name comes from a subselect rather than a join, so a contract whose customer is not
    // found is still listed, with a null name.
    if (Listagem)
        s += QStringLiteral(
            ", (select C.CLI_RAZAOSOCIAL from TBCLIENTE C where C.CLI_IDCLIENTE = "
            "TB_CONTRATO.ID_CLIENTE) as CLIENTE_NOME, case ATIVO when 'S' then 'Sim' when 'N' then "
            "'Não' else ATIVO end as ATIVO_DESCR");
    return s;
}

TRegistroContrato TRepositorioContratoRegistro::Ler(const framework::TLinhaCadastro& Linha) {
    TRegistroContrato r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.Contrato.Cliente = Linha.Valor(QStringLiteral("ID_CLIENTE")).toInt();
    r.Contrato.Cadastro = Momento(Linha, QStringLiteral("DT_CADASTRO"));
    r.Contrato.Inicio = Momento(Linha, QStringLiteral("DT_INICIO"));
    r.Contrato.Fim = Momento(Linha, QStringLiteral("DT_FINAL"));
    return r;
}

void TRepositorioContratoRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                   QString& Atribuicoes) {
    // Each fragment opens with a comma because it extends a list that the framework has already
    // begun.
    Colunas += QStringLiteral(", ID_CLIENTE, DT_CADASTRO, DT_INICIO, DT_FINAL");
    Parametros += QStringLiteral(", :CLIENTE, :CADASTRO, :INICIO, :FINAL");
    Atribuicoes +=
        QStringLiteral(", ID_CLIENTE = :CLIENTE, DT_INICIO = :INICIO, DT_FINAL = :FINAL");
}

void TRepositorioContratoRegistro::AjustarParametros(platform::db::Query& q,
                                                     TAcaoCadastroSimples Acao,
                                                     const TRegistroContrato& d) {
    q.ParamByName(QStringLiteral("CLIENTE")).SetAsInteger(d.Contrato.Cliente);
    // The update assignments have no :CADASTRO, so binding it for another action would name a
    // parameter that the statement lacks.
    if (Acao == TAcaoCadastroSimples::csIncluir)
        q.ParamByName(QStringLiteral("CADASTRO")).SetAsDateTime(d.Contrato.Cadastro);
    q.ParamByName(QStringLiteral("INICIO")).SetAsDateTime(d.Contrato.Inicio);
    // Clearing stores NULL, which Momento turns back into an invalid date on the next read.
    if (d.Contrato.Fim.isValid())
        q.ParamByName(QStringLiteral("FINAL")).SetAsDateTime(d.Contrato.Fim);
    else
        q.ParamByName(QStringLiteral("FINAL")).Clear();
}

}  // namespace registrations
