/*
 * Runs the queries that fill the note editor's choices and answers which states a client and the
 * company belong to. Each loading function opens its own connection, runs one statement with bound
 * parameters and copies the rows in the order the database returns them. The fixed lists share one
 * function driven by a table of statements. The CFOP list depends on a letter that
 * OperacaoDestinoNFSaida derives from the note's destination, so the caller converts the
 * destination first.
 */
#include "invoicing/editor/store/listas_nfsaida.h"

#include <QRegularExpression>

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace invoicing {

QStringList CarregarNaturezasOperacao(int serie, const QString& tipo, const QString& definicao) {
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    // Filter and order are left to the stored procedure; the loop below only copies its rows.
    c->Open(QStringLiteral("select DESCRICAO from PR_NFSAIDA_NATUREZA_CONS(:Serie, :Tipo)"),
            {serie, tipo.trimmed()});
    QStringList naturezas;
    for (; !c->Eof(); c->Next())
        naturezas.append(c->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return naturezas;
}

TUFsClienteEmpresa LerUFsClienteEmpresa(int cliente, const QString& definicao) {
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    // The company's state is a subselect, so the client's row alone decides whether a row comes
    // back. A missing company 1 leaves EMP_UF null and the client is still found.
    c->Open(QStringLiteral(
                "select (select EMP_UF from TBEMPRESA where EMP_IDEMPRESA = 1) as "
                "EMP_UF, C.CLI_ENDUF, C.CLI_INDIE, C.CLI_TPPESSOA, C.CLI_CNPJCPF from TBCLIENTE C "
                "where C.CLI_IDCLIENTE = :Cliente"),
            {cliente});
    TUFsClienteEmpresa r;
    // An unknown client gives the defaults: not found, empty states and both flags false.
    if (c->Eof())
        return r;
    r.Encontrado = true;
    r.UFEmpresa = c->FieldByName(QStringLiteral("EMP_UF")).AsString().trimmed().toUpper();
    r.UFCliente = c->FieldByName(QStringLiteral("CLI_ENDUF")).AsString().trimmed().toUpper();
    r.ContribuinteICMS =
        c->FieldByName(QStringLiteral("CLI_INDIE")).AsString().trimmed() == QLatin1String("1");
    QString documento = c->FieldByName(QStringLiteral("CLI_CNPJCPF")).AsString();
    // A CPF stored with its punctuation has 14 characters; without this step it would miss the
    // test for 11 digits below.
    documento.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Either sign is enough: a client not typed "F" still counts as a person when the document has
    // 11 digits.
    r.PessoaFisica =
        c->FieldByName(QStringLiteral("CLI_TPPESSOA")).AsString().trimmed() == QLatin1String("F") ||
        documento.size() == 11;
    return r;
}

namespace {

// In the order of TListaNFSaida: the statement, then the code and text columns.
struct TDefinicaoLista {
    // Codigo and Texto must name columns that Sql selects, since they are looked up by name in
    // each row.
    const char* Sql;
    const char* Codigo;
    const char* Texto;
};
// The position is the key: a list added here needs its enumerator at the same place, or the lists
// after it are mixed up. The conditions <> '' also leave out nulls, because comparing a null is
// never true in SQL.
constexpr TDefinicaoLista kListas[] = {
    {"select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF", "UF_IDUF", "UF_IDUF"},
    {"select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO", "USU_IDUSUARIO", "USU_APELIDO"},
    {"select BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO from TBBANCO order by BAN_DESCRICAO",
     "BAN_IDBANCO", "BAN_APELIDO"},
    {"select TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL from TBTRANSPORTADORA", "TRA_IDTRANSPORTADORA",
     "TRA_RAZAOSOCIAL"},
    {"select distinct CODIGO_FABRICANTE from TBNFSAIDA_DI_ADICOES where CODIGO_FABRICANTE <> ''",
     "CODIGO_FABRICANTE", "CODIGO_FABRICANTE"},
    {"select distinct NFS_DI_CODIGO_EXPORTADOR from TBNFSAIDA where NFS_DI_CODIGO_EXPORTADOR <> "
     "''",
     "NFS_DI_CODIGO_EXPORTADOR", "NFS_DI_CODIGO_EXPORTADOR"},
    {"select distinct NFS_DI_DESEMBARACO_LOCAL from TBNFSAIDA where NFS_DI_DESEMBARACO_LOCAL <> "
     "''",
     "NFS_DI_DESEMBARACO_LOCAL", "NFS_DI_DESEMBARACO_LOCAL"},
    {"select FIN_IDFINALIZADORA, FIN_DESCRICAO from TBFINALIZADORA order by FIN_DESCRICAO",
     "FIN_IDFINALIZADORA", "FIN_DESCRICAO"},
    {"select PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_QUANTPARCELAS, PRC_INTERVALO, "
     "PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA from TBPARCELAMENTO order by PRC_DESCRICAO",
     "PRC_IDPARCELAMENTO", "PRC_DESCRICAO"},
    {"select CRT_IDCARTAO, CRT_DESCRICAO from TBCARTAO", "CRT_IDCARTAO", "CRT_DESCRICAO"},
    {"select MSG_MENSAGEM from TBMENSAGEMNF", "MSG_MENSAGEM", "MSG_MENSAGEM"},
};

}  // namespace

std::vector<TOpcaoNFSaida> CarregarListaSeletorNFSaida(TListaNFSaida lista,
                                                       const QString& definicao) {
    // For example, lnParcelamentos has the value 8 and picks the ninth entry, the one on
    // TBPARCELAMENTO.
    const TDefinicaoLista& d = kListas[int(lista)];
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    c->Open(QString::fromLatin1(d.Sql));
    std::vector<TOpcaoNFSaida> r;
    for (; !c->Eof(); c->Next()) {
        TOpcaoNFSaida o;
        // The code is taken as the field holds it, while the text is trimmed for display.
        o.Codigo = c->FieldByName(QString::fromLatin1(d.Codigo)).Value();
        o.Texto = c->FieldByName(QString::fromLatin1(d.Texto)).AsString().trimmed();
        // Only the instalment statement selects these four columns, so they must not be asked for
        // in another list.
        if (lista == TListaNFSaida::lnParcelamentos) {
            o.Parcelamento.Quantidade =
                c->FieldByName(QStringLiteral("PRC_QUANTPARCELAS")).AsInteger();
            o.Parcelamento.Intervalo = c->FieldByName(QStringLiteral("PRC_INTERVALO")).AsInteger();
            o.Parcelamento.PrimeiraAVista =
                c->FieldByName(QStringLiteral("PRC_PRIMEIRAAVISTA")).AsString().trimmed();
            o.Parcelamento.Diferenca1Parcela =
                c->FieldByName(QStringLiteral("PRC_DIFERENCA1PARCELA")).AsString().trimmed();
        }
        r.push_back(o);
    }
    return r;
}

std::vector<TOpcaoNFSaida> CarregarCFOPsOperacao(const QString& tipo, const QString& operacao,
                                                 const QString& definicao) {
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    const QString letra = operacao.trimmed().toUpper();
    // An empty letter sets SemFiltro to 1, which makes the condition true for every row of the
    // type. With "F" it is 0, and only the rows of "F" and "X" pass.
    c->Open(QStringLiteral("select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO from "
                           "VWCFOP where CFOP_TIPO = :Tipo and (:SemFiltro = 1 or CFOP_OPERACAO "
                           "in (:Operacao, 'X')) order by CFOP_IDCFOP"),
            {tipo.trimmed().toUpper(), letra.isEmpty() ? 1 : 0, letra});
    std::vector<TOpcaoNFSaida> r;
    for (; !c->Eof(); c->Next()) {
        const int cfop = c->FieldByName(QStringLiteral("CFOP_IDCFOP")).AsInteger();
        const QString d = c->FieldByName(QStringLiteral("CFOP_DESCRESUMIDA")).AsString().trimmed();
        // Without a description the text is the bare number, "5102" rather than "5102 - ".
        r.push_back(
            {cfop,
             d.isEmpty() ? QString::number(cfop) : QStringLiteral("%1 - %2").arg(cfop).arg(d),
             {}});
    }
    return r;
}

QString OperacaoDestinoNFSaida(const QVariant& destino) {
    // This test must precede toInt, which turns a null or empty value into 0; a note without a
    // destination would then be taken as "D".
    if (destino.isNull() || destino.toString().trimmed().isEmpty())
        return QString();
    switch (destino.toInt()) {
        case 0:
            return QStringLiteral("D");
        case 1:
            return QStringLiteral("F");
        case 2:
            return QStringLiteral("E");
        // The empty letter makes CarregarCFOPsOperacao list the whole type, so an unknown
        // destination such as 3 widens the choice instead of emptying it.
        default:
            return QString();
    }
}

std::vector<TOpcaoNFSaida> CarregarCidadesUF(const QString& uf, const QString& definicao) {
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    // The PT_BR collation keeps a name that starts with an accented letter among its neighbours
    // instead of after Z.
    c->Open(QStringLiteral("select CID_CODIBGE, CID_DESCRICAO, CID_UF from TBCIDADE where CID_UF "
                           "= :UF order by CID_DESCRICAO collate PT_BR"),
            {uf.trimmed().toUpper()});
    std::vector<TOpcaoNFSaida> r;
    for (; !c->Eof(); c->Next())
        r.push_back({c->FieldByName(QStringLiteral("CID_CODIBGE")).Value(),
                     c->FieldByName(QStringLiteral("CID_DESCRICAO")).AsString().trimmed(),
                     {}});
    return r;
}

}  // namespace invoicing
