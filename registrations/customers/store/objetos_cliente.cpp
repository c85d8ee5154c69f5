/*
 * Stores customer objects through the generic registration repository, loads the ones offered to a
 * customer, and builds the objects report. The repository overrides add the object's own columns
 * to SQL that the base class puts together: names and placeholders in AjustarComandos, values in
 * AjustarParametros, reading in Ler. A new column therefore has to be added in these places and in
 * ColunasAdicionais together. The report goes through ConsultarRelatorioObjetos, which checks the
 * criteria before the query class opens its connection.
 */
#include "registrations/customers/store/objetos_cliente.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace registrations {

using framework::TAcaoCadastroSimples;

namespace {

// NULL, blanks and padded text all come out trimmed, so NULL and an all-blank value read the same.
QString TextoLinha(const framework::TLinhaCadastro& Linha, const QString& Nome) {
    const QVariant v = Linha.Valor(Nome);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The counterpart of TextoLinha: empty text is stored as NULL and reads back as empty.
void TextoOuNulo(platform::db::Query& q, const QString& Nome, const QString& Valor) {
    if (Valor.isEmpty())
        q.ParamByName(Nome).Clear();
    else
        q.ParamByName(Nome).SetAsString(Valor);
}

QString Texto(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

TRepositorioClienteObjetoRegistro::TRepositorioClienteObjetoRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, DefinicaoObjetosCliente()) {}

// Only the three fields of the generic form pass through here and RegistroDe; those in
// ObjetoCliente travel through Ler and AjustarParametros.
framework::TCamposCadastro TRepositorioClienteObjetoRegistro::CamposDe(
    const TRegistroClienteObjeto& d) const {
    framework::TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    c.Observacao = d.Observacao;
    return c;
}

void TRepositorioClienteObjetoRegistro::RegistroDe(TRegistroClienteObjeto& d,
                                                   const framework::TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
    d.Observacao = c.Observacao;
}

bool TRepositorioClienteObjetoRegistro::Iguais(const TRegistroClienteObjeto& A,
                                               const TRegistroClienteObjeto& B) const {
    return ObjetosClienteIguais(A, B);
}

QString TRepositorioClienteObjetoRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(", ID_CLIENTE, DT_CADASTRO, ATIVO, MODELO, NU_SERIE, IDENTIFICADOR");
    // The list shows the customer's name and the situation in words.
    if (Listagem)
        s += QStringLiteral(
            ", (select C.CLI_RAZAOSOCIAL from TBCLIENTE C where C.CLI_IDCLIENTE = "
            "TB_CLIENTE_OBJETO.ID_CLIENTE) as CLIENTE_NOME, case ATIVO when 'S' then 'Sim' when "
            "'N' then 'Não' else ATIVO end as ATIVO_DESCR");
    return s;
}

TRegistroClienteObjeto TRepositorioClienteObjetoRegistro::Ler(
    const framework::TLinhaCadastro& Linha) {
    TRegistroClienteObjeto r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosObjetoCliente& d = r.ObjetoCliente;
    // A NULL customer turns into 0, the value AjustarParametros writes back as NULL.
    d.CodigoCliente = Linha.Valor(QStringLiteral("ID_CLIENTE")).toInt();
    const QVariant data = Linha.Valor(QStringLiteral("DT_CADASTRO"));
    // NULL gives an invalid QDateTime, a plain date gets midnight, and other types are converted
    // by QVariant.
    d.DataCadastro = data.isNull()                       ? QDateTime()
                     : data.typeId() == QMetaType::QDate ? QDateTime(data.toDate(), QTime(0, 0))
                                                         : data.toDateTime();
    d.Situacao = TextoLinha(Linha, QStringLiteral("ATIVO"));
    d.Modelo = TextoLinha(Linha, QStringLiteral("MODELO"));
    d.Serie = TextoLinha(Linha, QStringLiteral("NU_SERIE"));
    d.Identificador = TextoLinha(Linha, QStringLiteral("IDENTIFICADOR"));
    return r;
}

void TRepositorioClienteObjetoRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                        QString& Atribuicoes) {
    // Names and placeholders must stay in the same order, as the insert pairs them by position.
    // DT_CADASTRO is left out of Atribuicoes, so an update keeps the stored date.
    Colunas += QStringLiteral(", ID_CLIENTE, DT_CADASTRO, ATIVO, MODELO, NU_SERIE, IDENTIFICADOR");
    Parametros +=
        QStringLiteral(", :ID_CLIENTE, :DT_CADASTRO, :ATIVO, :MODELO, :NU_SERIE, :IDENTIFICADOR");
    Atribuicoes += QStringLiteral(
        ", ID_CLIENTE = :ID_CLIENTE, ATIVO = :ATIVO, MODELO = :MODELO, NU_SERIE = :NU_SERIE, "
        "IDENTIFICADOR = :IDENTIFICADOR");
}

void TRepositorioClienteObjetoRegistro::AjustarParametros(platform::db::Query& q,
                                                          TAcaoCadastroSimples Acao,
                                                          const TRegistroClienteObjeto& r) {
    const TDadosObjetoCliente& d = r.ObjetoCliente;
    if (d.CodigoCliente > 0)
        q.ParamByName(QStringLiteral("ID_CLIENTE")).SetAsInteger(d.CodigoCliente);
    else
        q.ParamByName(QStringLiteral("ID_CLIENTE")).Clear();
    // The placeholder DT_CADASTRO occurs only in the insert, so only an insert may bind it. The
    // time of day is dropped.
    if (Acao == TAcaoCadastroSimples::csIncluir)
        q.ParamByName(QStringLiteral("DT_CADASTRO")).SetAsDate(d.DataCadastro.date());
    q.ParamByName(QStringLiteral("ATIVO")).SetAsString(d.Situacao);
    TextoOuNulo(q, QStringLiteral("MODELO"), d.Modelo);
    TextoOuNulo(q, QStringLiteral("NU_SERIE"), d.Serie);
    TextoOuNulo(q, QStringLiteral("IDENTIFICADOR"), d.Identificador);
}

void TRepositorioClienteObjetoRegistro::Confirmar() {
    // The commit comes first: if it throws, the version is not raised and does not announce a
    // write that did not happen.
    TRepositorioGravacaoFireDAC::Confirmar();
    IncrementarVersaoListaObjetosCliente();
}

void CarregarObjetosCliente(platform::db::Connection& Conexao, platform::db::MemoryTable& Tabela,
                            int Cliente) {
    platform::db::Query q(Conexao);
    // The parentheses make ATIVO = 'S' hold for both halves: for customer 7, active rows with
    // ID_CLIENTE 7 or NULL are returned.
    q.Open(QStringLiteral(
               "select ID_CLIENTE_OBJETO, DESCRICAO, MODELO, NU_SERIE, OBSERVACAO from "
               "TB_CLIENTE_OBJETO where (ID_CLIENTE = :CLIENTE or ID_CLIENTE is null) and ATIVO "
               "= 'S'"),
           {Cliente});
    // Cleared only after the query has opened, so a failing query leaves the old rows in place.
    Tabela.Clear();
    Tabela.CopyFrom(q);
    q.Close();
}

// K.Ordem must be 0 to 3, since it indexes the array of sort columns; ConsultarRelatorioObjetos
// checks it before calling. The company header is read first, and without company 1 no object is
// queried.
TDadosRelatorioObjetosCliente TConsultaRelatorioObjetosClienteFireDAC::Consultar(
    const TCriteriosObjetosCliente& K) {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    TDadosRelatorioObjetosCliente d;
    platform::db::Query q(conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    if (q.Eof())
        throw ERelatorioCliente(
            QStringLiteral("Empresa não encontrada para o cabeçalho do relatório."));
    d.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL");
    d.Endereco = Texto(q, "EMP_ENDERECO");
    d.Numero = Texto(q, "EMP_NUMERO");
    d.Complemento = Texto(q, "EMP_COMPLEMENTO");
    q.Close();
    // The inner join drops objects whose ID_CLIENTE is NULL. The condition 1 = 1 lets each filter
    // below start with "and", whichever of them apply.
    QString sql = QStringLiteral(
        "select TB_CLIENTE_OBJETO.ID_CLIENTE_OBJETO, TB_CLIENTE_OBJETO.ID_CLIENTE, "
        "TB_CLIENTE_OBJETO.ATIVO, CASE TB_CLIENTE_OBJETO.ATIVO WHEN 'S' THEN 'Sim' WHEN 'N' THEN "
        "'Não' END AS SITUACAO_DESCR, TB_CLIENTE_OBJETO.DESCRICAO, TB_CLIENTE_OBJETO.MODELO, "
        "TB_CLIENTE_OBJETO.NU_SERIE, TB_CLIENTE_OBJETO.DT_CADASTRO, "
        "TB_CLIENTE_OBJETO.IDENTIFICADOR, TBCLIENTE.CLI_RAZAOSOCIAL from TB_CLIENTE_OBJETO "
        "inner join TBCLIENTE on TB_CLIENTE_OBJETO.ID_CLIENTE = TBCLIENTE.CLI_IDCLIENTE\n"
        "where 1 = 1");
    // Values are matched to placeholders by order, so each filter adds its text and its value
    // together. Cliente 7 with Situacao 2 gives :CLIENTE, :ATIVO and the list 7, N.
    QVariantList valores;
    if (K.Cliente > 0) {
        sql += QStringLiteral("\nand TB_CLIENTE_OBJETO.ID_CLIENTE = :CLIENTE");
        valores << K.Cliente;
    }
    if (K.Situacao == 1 || K.Situacao == 2) {
        sql += QStringLiteral("\nand TB_CLIENTE_OBJETO.ATIVO = :ATIVO");
        valores << (K.Situacao == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    }
    if (K.FiltrarPeriodo) {
        sql += QStringLiteral("\nand TB_CLIENTE_OBJETO.DT_CADASTRO between :INICIO and :FIM");
        valores << K.Inicio << K.Fim;
    }
    // A column name cannot be a parameter, so the sort comes from fixed texts; the order here must
    // match the codes of Ordem, for example 2 for the customer's name.
    static const char* const ordens[] = {"TB_CLIENTE_OBJETO.ID_CLIENTE_OBJETO",
                                         "TB_CLIENTE_OBJETO.DESCRICAO", "TBCLIENTE.CLI_RAZAOSOCIAL",
                                         "TB_CLIENTE_OBJETO.DT_CADASTRO"};
    sql += QStringLiteral("\norder by ") + QString::fromLatin1(ordens[K.Ordem]);
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next()) {
        TLinhaRelatorioObjetosCliente l;
        l.Codigo = q.FieldByName(QStringLiteral("ID_CLIENTE_OBJETO")).Value().toInt();
        l.Situacao = Texto(q, "SITUACAO_DESCR");
        l.Descricao = Texto(q, "DESCRICAO");
        l.Modelo = Texto(q, "MODELO");
        l.Serie = Texto(q, "NU_SERIE");
        l.Cadastro = q.FieldByName(QStringLiteral("DT_CADASTRO")).Value().toDate();
        l.Cliente = Texto(q, "CLI_RAZAOSOCIAL");
        d.Linhas.push_back(l);
    }
    q.Close();
    return d;
}

QVector<TClienteRelatorioObjetosCliente>
TConsultaRelatorioObjetosClienteFireDAC::ConsultarClientes() {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    platform::db::Query q(conexao);
    // The code breaks ties, so customers of the same name keep a stable order.
    q.Open(
        QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by "
                       "CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
    QVector<TClienteRelatorioObjetosCliente> r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CLI_IDCLIENTE")).Value().toInt(),
                     Texto(q, "CLI_RAZAOSOCIAL")});
    q.Close();
    return r;
}

TDadosRelatorioObjetosCliente ConsultarRelatorioObjetos(IConsultaRelatorioObjetosCliente& Consulta,
                                                        const TCriteriosObjetosCliente& K) {
    if (K.Situacao < 0 || K.Situacao > 2 || K.Ordem < 0 || K.Ordem > 3)
        throw ERelatorioCliente(QStringLiteral("Selecione a situação e a ordenação."));
    // The dates matter only with FiltrarPeriodo; otherwise they may stay invalid, as in default
    // criteria. Equal dates pass.
    if (K.FiltrarPeriodo) {
        if (!K.Inicio.isValid() || !K.Fim.isValid())
            throw ERelatorioCliente(QStringLiteral("Informe as datas inicial e final."));
        if (K.Inicio > K.Fim)
            throw ERelatorioCliente(
                QStringLiteral("A data final deve ser igual ou posterior à inicial."));
    }
    TDadosRelatorioObjetosCliente d = Consulta.Consultar(K);
    // A caller that gets a result can count on at least one line.
    if (d.Linhas.isEmpty())
        throw ERelatorioCliente(
            QStringLiteral("Nenhum registro encontrado para os critérios informados."));
    return d;
}

}  // namespace registrations
