/*
 * Loads what a printed general order shows into one TDadosImpressaoOSGeral, with four queries run
 * in turn on a single connection. The head goes first and decides the rest: when it finds no row,
 * the data stays at its defaults and nothing more is read. The company, the product and service
 * lines and the objects follow, and the one Query object is closed before each new select. Small
 * helpers read a field of the current row by its column name.
 */
#include "serviceorders/general/store/consulta_impressao_os_geral_firedac.h"

#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

using platform::db::Query;

namespace {

// Builds a subselect for the head that gives one phone of the type under the given column name.
// Limiting it to the first row keeps a customer with two mobiles from breaking the select, and a
// customer with none gets null. It relies on the alias OS of the surrounding select. Both
// arguments become part of the SQL text, so they have to be fixed texts such as "R".
QString Fone(const char* tipo, const char* nome) {
    return QStringLiteral(
               "(select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
               "OS.ID_CLIENTE and F.CLIF_TIPO = '%1' order by F.CLIF_FONE) as %2")
        .arg(QLatin1String(tipo), QLatin1String(nome));
}

// The customer is an inner join, so an order whose customer is not registered gives no row and is
// treated like a missing order. The technician is a left join, so an order without one is still
// printed, with that name null. A payment or situation code outside the listed ones also gives a
// null description.
const QString kCabecalho =
    QStringLiteral(
        "select OS.ID_OSGERAL, OS.ID_CLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, "
        "C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDCEP, OS.OBSERVACAO, "
        "OS.DT_ENTRADA, OS.DT_ENTREGA, T.USU_NOME as TECNICONOME, "
        "case OS.APRAZO when 'S' then 'A Prazo' when 'N' then 'A Vista' end as APRAZO_DESCRI, "
        "cast(case OS.SITUACAO when 'A' then 'Aberto' when 'E' then 'Entregue' when 'F' then "
        "'Fechado' when 'C' then 'Cancelado' end as varchar(9)) as SITUACAO_DESCR, ") +
    Fone("R", "TEL_RESIDENCIAL") + QStringLiteral(", ") + Fone("C", "TEL_CELULAR") +
    QStringLiteral(", ") + Fone("L", "TEL_COMERCIAL") +
    QStringLiteral(
        ", coalesce((select sum(I.VL_TOTAL) from TB_OSGERAL_ITEM I where I.ID_OSGERAL = "
        "OS.ID_OSGERAL), 0) as VL_TTITEM, coalesce((select sum(S.VL_TOTAL) from "
        "TB_OSGERAL_SERVICO S where S.ID_OSGERAL = OS.ID_OSGERAL), 0) as VL_TTSERVICO "
        "from TB_OSGERAL OS join TBCLIENTE C on C.CLI_IDCLIENTE = OS.ID_CLIENTE "
        "left join TBUSUARIO T on T.USU_IDUSUARIO = OS.ID_TECNICO where OS.ID_OSGERAL = :CODIGO");

const QString kEmpresa = QStringLiteral(
    "select EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO, "
    "EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_FONE, EMP_LOGOMARCA from TBEMPRESA where EMP_IDEMPRESA "
    "= 1");

// The first column tells the halves apart: '800' for products, '801' for services. A union takes
// its column names from the first select, so the second has to match by position; services fill
// the discount's place with a 0 of a fixed type. "union all" keeps two identical lines, which a
// plain union would merge into one.
const QString kLinhas = QStringLiteral(
    "select '800' as TIPO, I.ID_PRODUTO, P.PROD_DESCRICAO, I.QUANTIDADE, I.VL_UNITARIO, "
    "I.VL_TOTAL, I.VL_DESCONTO, U.USU_APELIDO from TB_OSGERAL_ITEM I join TBPRODUTO P on "
    "P.PROD_IDPRODUTO = I.ID_PRODUTO left join TBUSUARIO U on U.USU_IDUSUARIO = I.ID_USUARIO "
    "where I.ID_OSGERAL = :CODIGO "
    "union all "
    "select '801', S.ID_PRODUTO, P.PROD_DESCRICAO, S.QUANTIDADE, S.VL_UNITARIO, S.VL_TOTAL, "
    "cast(0 as numeric(18, 4)), U.USU_APELIDO from TB_OSGERAL_SERVICO S join TBPRODUTO P on "
    "P.PROD_IDPRODUTO = S.ID_PRODUTO left join TBUSUARIO U on U.USU_IDUSUARIO = S.ID_USUARIO "
    "where S.ID_OSGERAL = :CODIGO2");

const QString kObjetos = QStringLiteral(
    "select C.DESCRICAO, C.MODELO, C.NU_SERIE, O.PROBLEMA, O.DT_ENTREGA, O.DT_GARANTIA, "
    "O.DT_REVISAO from TB_OSGERAL_OBJETO O join TB_CLIENTE_OBJETO C on C.ID_CLIENTE_OBJETO = "
    "O.ID_CLIENTE_OBJETO where O.ID_OSGERAL = :CODIGO");

QString T(Query& q, const char* c) {
    return q.FieldByName(QString::fromLatin1(c)).AsString();
}

Currency M(Query& q, const char* c) {
    return q.FieldByName(QString::fromLatin1(c)).AsCurrency();
}

// Null becomes an invalid QVariant, so the caller can tell a date that was not filled in from a
// real one.
QVariant D(Query& q, const char* c) {
    const auto& f = q.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? QVariant() : f.Value();
}

}  // namespace

TConsultaImpressaoOSGeralFireDAC::TConsultaImpressaoOSGeralFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaImpressaoOSGeralFireDAC::Consultar(int Codigo, TDadosImpressaoOSGeral& Dados) {
    // Resetting first keeps data of an earlier order out of the result when the caller reuses the
    // object, since the lists below are only appended to.
    Dados = TDadosImpressaoOSGeral();
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    q.Open(kCabecalho, {Codigo});
    // Leaves with the freshly reset data; no exception signals the missing order.
    if (q.Eof())
        return;
    TCabecalhoImpressaoOSGeral& c = Dados.Cabecalho;
    c.Codigo = q.FieldByName(QStringLiteral("ID_OSGERAL")).AsInteger();
    c.CodigoCliente = q.FieldByName(QStringLiteral("ID_CLIENTE")).AsInteger();
    c.Cliente = T(q, "CLI_RAZAOSOCIAL");
    c.Documento = T(q, "CLI_CNPJCPF");
    c.Endereco = T(q, "CLI_ENDERECO");
    c.Numero = T(q, "CLI_ENDNUMERO");
    c.Bairro = T(q, "CLI_ENDBAIRRO");
    c.Cidade = T(q, "CLI_ENDCIDADE");
    c.CEP = T(q, "CLI_ENDCEP");
    c.Pagamento = T(q, "APRAZO_DESCRI");
    c.Situacao = T(q, "SITUACAO_DESCR");
    c.Observacao = T(q, "OBSERVACAO");
    c.Tecnico = T(q, "TECNICONOME");
    c.Entrada = D(q, "DT_ENTRADA");
    c.Entrega = D(q, "DT_ENTREGA");
    c.TelefoneResidencial = T(q, "TEL_RESIDENCIAL");
    c.TelefoneCelular = T(q, "TEL_CELULAR");
    c.TelefoneComercial = T(q, "TEL_COMERCIAL");
    c.TotalProdutos = M(q, "VL_TTITEM");
    c.TotalServicos = M(q, "VL_TTSERVICO");
    q.Close();

    q.Open(kEmpresa);
    // A missing company row is tolerated: the company fields keep their defaults and the rest of
    // the order is still loaded.
    if (!q.Eof()) {
        TEmpresaImpressaoOSGeral& e = Dados.Empresa;
        e.RazaoSocial = T(q, "EMP_RAZAOSOCIAL");
        e.NomeFantasia = T(q, "EMP_NOMEFANTASIA");
        e.Endereco = T(q, "EMP_ENDERECO");
        e.Numero = T(q, "EMP_NUMERO");
        e.Complemento = T(q, "EMP_COMPLEMENTO");
        e.Bairro = T(q, "EMP_BAIRRO");
        e.Cidade = T(q, "EMP_CIDADE");
        e.UnidadeFederativa = T(q, "EMP_UF");
        e.Telefone = T(q, "EMP_FONE");
        e.Logomarca = q.FieldByName(QStringLiteral("EMP_LOGOMARCA")).AsBytes();
    }
    q.Close();

    // The code is passed twice because each half of the union has a parameter of its own.
    q.Open(kLinhas, {Codigo, Codigo});
    for (; !q.Eof(); q.Next()) {
        TItemImpressaoOSGeral i;
        // The type read here picks the list below: '800' goes to the products and any other value
        // to the services.
        i.Tipo = T(q, "TIPO");
        i.Produto = q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        i.Descricao = T(q, "PROD_DESCRICAO");
        i.Quantidade = M(q, "QUANTIDADE");
        i.Unitario = M(q, "VL_UNITARIO");
        i.Total = M(q, "VL_TOTAL");
        i.Desconto = M(q, "VL_DESCONTO");
        i.Responsavel = T(q, "USU_APELIDO");
        (i.Tipo == QStringLiteral("800") ? Dados.Produtos : Dados.Servicos).append(i);
    }
    q.Close();

    q.Open(kObjetos, {Codigo});
    for (; !q.Eof(); q.Next()) {
        TObjetoImpressaoOSGeral o;
        o.Descricao = T(q, "DESCRICAO");
        o.Modelo = T(q, "MODELO");
        o.Serie = T(q, "NU_SERIE");
        o.Problema = T(q, "PROBLEMA");
        // These dates belong to the single object, not to the order's head, and stay invalid while
        // the column is null.
        o.Entrega = D(q, "DT_ENTREGA");
        o.Garantia = D(q, "DT_GARANTIA");
        o.Revisao = D(q, "DT_REVISAO");
        Dados.Objetos.append(o);
    }
    q.Close();
}

}  // namespace serviceorders
