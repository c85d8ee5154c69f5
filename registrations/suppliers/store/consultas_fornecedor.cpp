/*
 * Reads suppliers from the database for three uses: the full list, the search by term and the
 * report. The list fills a memory table, while the search leaves its result open in the caller's
 * query. The report opens a connection of its own, reads the company and then the suppliers, and
 * returns plain data, which DadosRelatorioFornecedor refuses when it holds no supplier.
 */
#include "registrations/suppliers/store/consultas_fornecedor.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "registrations/customers/store/sessao_mestre_detalhe.h"

namespace registrations {

using platform::db::DbError;
using platform::db::Query;

void CarregarListaFornecedores(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino) {
    // The phone comes from a subselect limited to one row, so a supplier with several phones still
    // appears once and one without phones stays in the list with a null.
    LerConsultas(Conexao,
                 {{QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_NOMEFANTASIA, "
                                  "FOR_CNPJCPF, FOR_ENDERECO, FOR_ENDNUMERO, FOR_CONTATO,\n"
                                  "  (select first 1 FORF_FONE from TBFORFONE where "
                                  "FORF_IDFORNECEDOR = FOR_IDFORNECEDOR) as FOR_FONE\n"
                                  "from TBFORNECEDOR\n"
                                  "order by FOR_RAZAOSOCIAL"),
                   &Destino,
                   {}}});
}

void FiltrarFornecedores(platform::db::Query& Consulta, const QString& Termo) {
    // The caller's query may still be open from the previous search.
    Consulta.Close();
    QString sql = QStringLiteral(
        "select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, FOR_ENDUF, FOR_INSCESTRG from "
        "TBFORNECEDOR");
    QVariantList valores;
    // An empty term adds no condition, so every supplier is returned.
    if (!Termo.isEmpty()) {
        // The casts give the parameters a length of their own, so a term longer than the column
        // can still be compared.
        sql += QStringLiteral(
            "\nwhere FOR_IDFORNECEDOR = :CODIGO\n"
            "  or FOR_RAZAOSOCIAL containing cast(:NOME as varchar(255))\n"
            "  or FOR_CNPJCPF = cast(:DOCUMENTO as varchar(255))");
        bool numero = false;
        // A full document number such as "12345678000190" does not fit an int, so the conversion
        // fails and it is searched as name and document only.
        const int codigo = Termo.toInt(&numero);
        QString documento = Termo;
        documento.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
        // The values follow the order of the parameters in the SQL. "12.345.678/0001-90" gives -1,
        // the term as typed, and "12345678000190"; "123" gives 123, "123" and "123". The -1 keeps
        // the three places filled when the term is no code.
        valores << (numero ? codigo : -1) << Termo << documento;
    }
    Consulta.Open(sql, valores);
}

TConsultaRelatorioFornecedorFireDAC::TConsultaRelatorioFornecedorFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

TDadosRelatorioFornecedor TConsultaRelatorioFornecedorFireDAC::Consultar() {
    TDadosRelatorioFornecedor dados;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    {
        Query q(*conexao);
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO "
                           "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // Without the company's row the report stops here, before any supplier is read.
        if (q.Eof())
            throw DbError(kEmpresaNaoEncontrada);
        dados.Empresa = {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                         q.Fields(3).AsString()};
        q.Close();
    }
    Query q(*conexao);
    q.Open(
        QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_ENDCIDADE, FOR_ENDUF, "
                       "(select first 1 FORF_FONE from TBFORFONE where FORF_IDFORNECEDOR = "
                       "FOR_IDFORNECEDOR) as FOR_FONE from TBFORNECEDOR"));
    while (!q.Eof()) {
        // Fields are read by position, so the order of the select's columns must match the order
        // of the record's members.
        dados.Fornecedores.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(),
                                   q.Fields(2).AsString(), q.Fields(3).AsString(),
                                   q.Fields(4).AsString()});
        q.Next();
    }
    q.Close();
    conexao->Close();
    return dados;
}

TDadosRelatorioFornecedor DadosRelatorioFornecedor(IConsultaRelatorioFornecedor& Consulta) {
    TDadosRelatorioFornecedor dados = Consulta.Consultar();
    // The check sits outside the query class, so it applies to any implementation of the
    // interface.
    if (dados.Fornecedores.isEmpty())
        throw DbError(kRelatorioFornecedorVazio);
    return dados;
}

}  // namespace registrations
