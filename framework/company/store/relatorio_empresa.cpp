/*
 * Reads the company data needed for printing straight from the stored row, apart from any open
 * editing session. CarregarDadosRelatorioEmpresa checks the code, runs the query through the
 * interface and turns a missing row into an exception.
 */
#include "framework/company/store/relatorio_empresa.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace framework {

TConsultaRelatorioCadastroEmpresaFireDAC::TConsultaRelatorioCadastroEmpresaFireDAC(
    const QString& definicao)
    : definicao_(definicao) {}

bool TConsultaRelatorioCadastroEmpresaFireDAC::TentarConsultar(
    int Codigo, TDadosRelatorioCadastroEmpresa& Dados) {
    // Cleared before connecting, so neither a missing row nor a failed query leaves old data
    // behind.
    Dados = {};
    platform::db::Connection conexao(definicao_);
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("select EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, EMP_INSCESTRG, "
                          "EMP_FONE, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO, EMP_BAIRRO, "
                          "EMP_CIDADE, EMP_UF, EMP_CEP from TBEMPRESA where EMP_IDEMPRESA = "
                          ":CODIGO"),
           {Codigo});
    if (q.Eof()) {
        q.Close();
        return false;
    }
    // The destinations stand in the order of the select list, because the loop pairs them by index
    // alone. A new column must be added to both at the same place and to the loop's limit of 12.
    QString* destinos[] = {&Dados.RazaoSocial,
                           &Dados.NomeFantasia,
                           &Dados.CNPJCPF,
                           &Dados.InscricaoEstadualRG,
                           &Dados.Telefone,
                           &Dados.Endereco,
                           &Dados.Numero,
                           &Dados.Complemento,
                           &Dados.Bairro,
                           &Dados.Cidade,
                           &Dados.UnidadeFederativa,
                           &Dados.CEP};
    for (int i = 0; i < 12; ++i) {
        *destinos[i] = q.Fields(i).AsString();
    }
    q.Close();
    return true;
}

void CarregarDadosRelatorioEmpresa(IConsultaRelatorioCadastroEmpresa& Consulta, int Codigo,
                                   TDadosRelatorioCadastroEmpresa& Dados) {
    if (Codigo < 1) {
        throw EArgumentException(QStringLiteral("Selecione uma empresa cadastrada."));
    }
    // Works on the interface, so another source can replace the database query.
    if (!Consulta.TentarConsultar(Codigo, Dados)) {
        throw EInvalidOpException(QStringLiteral("Empresa não encontrada para impressão."));
    }
}

}  // namespace framework
