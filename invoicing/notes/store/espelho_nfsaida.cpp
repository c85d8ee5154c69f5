/*
 * Gathers what the mirror of an outgoing note shows into one plain structure: the note with its
 * customer, the issuing company and the items. A guard function refuses an unusable number before
 * handing over to the query class, which runs three selects through one query object in a
 * read-only transaction. Each result must be copied out before the query is closed for the next
 * select. A missing note is an error, whereas a missing company row or a note without items only
 * leaves that part empty.
 */
#include "invoicing/notes/store/espelho_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

// Takes the interface, so the number is checked the same way whatever source supplies the data.
// The series is passed on unchecked.
TDadosEspelhoNFSaida ConsultarEspelhoNFSaida(IConsultaEspelhoNFSaida& consulta, int numero,
                                             int serie) {
    if (numero < 1)
        throw framework::EArgumentOutOfRangeException(
            QString::fromUtf8("Selecione uma nota para visualizar o espelho."));
    return consulta.Consultar(numero, serie);
}

namespace {

// Trimmed so that blank padding stored in a column does not reach the mirror.
QString Texto(platform::db::Query& q, const char* campo) {
    return q.FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// Null becomes zero, so an amount never filled in shows as 0. A value that already is Currency is
// taken as it stands.
Currency Dinheiro(platform::db::Query& q, const char* campo) {
    const QVariant v = q.FieldByName(QLatin1String(campo)).Value();
    if (v.isNull())
        return Currency();
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    // The text is tried first so that a decimal keeps its written digits instead of passing
    // through a double. The double, rounded half to even, serves only when the text cannot be
    // parsed; text that is no number at all ends as 0.
    return Currency::Parse(v.toString()).value_or(Currency::FromDoubleBankers(v.toDouble()));
}

}  // namespace

TDadosEspelhoNFSaida TConsultaEspelhoNFSaidaFireDAC::Consultar(int numero, int serie) {
    TDadosEspelhoNFSaida d;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::TransactionOptions o;
    // All three selects run inside this one transaction, which changes nothing.
    o.readOnly = true;
    conexao->StartTransaction(o);
    platform::db::Query q(*conexao);
    q.Open(QStringLiteral(
               "select NF.NFS_IDNFSAIDA, NF.NFS_SERIE, NF.NFS_IDCLIENTE, CLI.CLI_RAZAOSOCIAL, "
               "CLI.CLI_CNPJCPF, CLI.CLI_ENDERECO, CLI.CLI_ENDNUMERO, CLI.CLI_ENDBAIRRO, "
               "CLI.CLI_ENDCIDADE, CLI.CLI_ENDUF, NF.NFS_VLRBASEICMS, NF.NFS_VLRBASEST, "
               "NF.NFS_VLRDESCONTO, NF.NFS_VLRDESPESA, NF.NFS_VLRFRETE, NF.NFS_VLRICMS, "
               "NF.NFS_VLRIPI, NF.NFS_VLRNOTAFISCAL, NF.NFS_VLRPRODUTO, NF.NFS_VLRSEGURO, "
               "NF.NFS_VLRST from TBNFSAIDA NF inner join TBCLIENTE CLI on CLI.CLI_IDCLIENTE = "
               "NF.NFS_IDCLIENTE where NF.NFS_IDNFSAIDA = :Numero and NF.NFS_SERIE = :Serie"),
           {numero, serie});
    // The inner join means that a note whose customer row is missing ends here too, with the same
    // message.
    if (q.Eof())
        throw framework::EInvalidOpException(
            QString::fromUtf8("Nota não localizada para gerar o espelho."));
    TNotaEspelhoNFSaida& n = d.Nota;
    n.Numero = q.FieldByName("NFS_IDNFSAIDA").Value().toInt();
    n.Serie = q.FieldByName("NFS_SERIE").Value().toInt();
    n.CodigoCliente = q.FieldByName("NFS_IDCLIENTE").Value().toInt();
    n.Cliente = Texto(q, "CLI_RAZAOSOCIAL");
    n.DocumentoCliente = Texto(q, "CLI_CNPJCPF");
    n.Endereco = Texto(q, "CLI_ENDERECO");
    n.NumeroEndereco = Texto(q, "CLI_ENDNUMERO");
    n.Bairro = Texto(q, "CLI_ENDBAIRRO");
    n.Cidade = Texto(q, "CLI_ENDCIDADE");
    n.UnidadeFederativa = Texto(q, "CLI_ENDUF");
    n.BaseICMS = Dinheiro(q, "NFS_VLRBASEICMS");
    n.BaseST = Dinheiro(q, "NFS_VLRBASEST");
    n.Desconto = Dinheiro(q, "NFS_VLRDESCONTO");
    n.Despesa = Dinheiro(q, "NFS_VLRDESPESA");
    n.Frete = Dinheiro(q, "NFS_VLRFRETE");
    n.ICMS = Dinheiro(q, "NFS_VLRICMS");
    n.IPI = Dinheiro(q, "NFS_VLRIPI");
    n.Total = Dinheiro(q, "NFS_VLRNOTAFISCAL");
    n.ValorProdutos = Dinheiro(q, "NFS_VLRPRODUTO");
    n.Seguro = Dinheiro(q, "NFS_VLRSEGURO");
    n.ICMSST = Dinheiro(q, "NFS_VLRST");
    // Closing discards the current row, so every field of the note was copied above.
    q.Close();
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, EMP_NUMERO, "
                       "EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_FONE from TBEMPRESA where "
                       "EMP_IDEMPRESA = 1"));
    // Only company 1 is read. Without that row d.Empresa keeps its initial values and the mirror
    // is still produced.
    if (!q.Eof()) {
        TEmpresaEspelhoNFSaida& e = d.Empresa;
        e.Empresa = Texto(q, "EMP_RAZAOSOCIAL");
        e.Documento = Texto(q, "EMP_CNPJCPF");
        e.Endereco = Texto(q, "EMP_ENDERECO");
        e.Numero = Texto(q, "EMP_NUMERO");
        e.Bairro = Texto(q, "EMP_BAIRRO");
        e.Cidade = Texto(q, "EMP_CIDADE");
        e.UnidadeFederativa = Texto(q, "EMP_UF");
        e.Telefone = Texto(q, "EMP_FONE");
    }
    q.Close();
    // The item's ICMS is the stored amount of the line.
    q.Open(QStringLiteral(
               "select ITEM.NFSI_IDPRODUTO, PROD.PROD_DESCRICAO, PROD.PROD_CODNCM, "
               "ITEM.NFSI_IDCFOP, ITEM.NFSI_IDUNIDADE, ITEM.NFSI_QUANTIDADE, "
               "ITEM.NFSI_VLRUNITARIO, ITEM.NFSI_VLRDESCONTO, ITEM.NFSI_VLRTOTAL, "
               "cast(coalesce(ITEM.NFSI_BASEICMS, 0) * coalesce(ITEM.NFSI_VLRTOTAL, 0) / 100 as "
               "numeric(18, 4)) as VLRBASEICMS, ITEM.NFSI_VLRICMS as VLRICMS, "
               "ITEM.NFSI_ST_VLRBASEICMS, ITEM.NFSI_ST_VLRICMS, ITEM.NFSI_FRETE, "
               "ITEM.NFSI_SEGURO, ITEM.NFSI_DESPESAS, ITEM.NFSI_IPI_VLRIMPOSTO, "
               "ITEM.NFSI_PIS_SITUACAO, ITEM.NFSI_COFINS_SITUACAO, ITEM.NFSI_VLRALIQUOTA "
               "from TBNFSAIDAITEM ITEM inner join TBPRODUTO PROD on PROD.PROD_IDPRODUTO = "
               "ITEM.NFSI_IDPRODUTO where ITEM.NFSI_IDNFSAIDA = :Numero and ITEM.NFSI_SERIE = "
               ":Serie order by ITEM.NFSI_IDNFSAIDAITEM"),
           {numero, serie});
    // Rows come in line-number order, which becomes the order of d.Itens. The inner join leaves
    // out a line whose product is not registered.
    while (!q.Eof()) {
        TItemEspelhoNFSaida i;
        i.Codigo = q.FieldByName("NFSI_IDPRODUTO").Value().toInt();
        i.Descricao = Texto(q, "PROD_DESCRICAO");
        i.NCM = Texto(q, "PROD_CODNCM");
        i.CFOP = Texto(q, "NFSI_IDCFOP");
        i.Unidade = Texto(q, "NFSI_IDUNIDADE");
        // Goes through Dinheiro for its handling of null and text, then to double, because the
        // quantity is not an amount of money. The rate below is treated alike.
        i.Quantidade = Dinheiro(q, "NFSI_QUANTIDADE").ToDouble();
        i.ValorUnitario = Dinheiro(q, "NFSI_VLRUNITARIO");
        i.Desconto = Dinheiro(q, "NFSI_VLRDESCONTO");
        i.Total = Dinheiro(q, "NFSI_VLRTOTAL");
        // Computed by the select, since NFSI_BASEICMS is used as a percentage of the line's total:
        // 60 on a total of 200.00 gives 120.00. A null in either column counts as 0.
        i.BaseICMS = Dinheiro(q, "VLRBASEICMS");
        i.ICMS = Dinheiro(q, "VLRICMS");
        i.BaseST = Dinheiro(q, "NFSI_ST_VLRBASEICMS");
        i.ICMSST = Dinheiro(q, "NFSI_ST_VLRICMS");
        i.Frete = Dinheiro(q, "NFSI_FRETE");
        i.Seguro = Dinheiro(q, "NFSI_SEGURO");
        i.Despesas = Dinheiro(q, "NFSI_DESPESAS");
        i.IPI = Dinheiro(q, "NFSI_IPI_VLRIMPOSTO");
        i.SituacaoPIS = Texto(q, "NFSI_PIS_SITUACAO");
        i.SituacaoCOFINS = Texto(q, "NFSI_COFINS_SITUACAO");
        i.Aliquota = Dinheiro(q, "NFSI_VLRALIQUOTA").ToDouble();
        // The item is built anew on each turn, so its contents can be moved out instead of copied.
        d.Itens.push_back(std::move(i));
        q.Next();
    }
    q.Close();
    // Ends the read-only transaction once everything has been copied into d, so the result depends
    // on neither the query nor the connection.
    conexao->Commit();
    return d;
}

}  // namespace invoicing
