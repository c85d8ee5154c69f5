// The bank-slip emission search ("Emissão de Boletos") on an embedded Firebird database of
// 100,000 open receivables (1,000 customers, a third of them overdue with daily interest):
// "Mostrar Dados" without a period, which reads every open receivable, computes the amount
// due today of each row and shows them in the grid; median of three. Then, on a copy of the
// file, the same select through isql-fb. Goal: the search under 2 s. Filling is not timed.
#include "banking/boleto_dm/store/titulos_boleto_firedac.h"
#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "banking/boletos/ui/painel_pesquisa_boleto.h"
#include "bench/medicao_banco.h"
#include "finance/telas/ui/registrar_telas_financeiro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"
#include "testsupport/banco_teste.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using bench::Executar;
using bench::Isql;
using bench::Mediana;
using bench::Relogio;
using bench::Segundos;

namespace {

constexpr int kReceber = 100000;

void Preencher(const platform::db::ConnectionParams& params) {
    platform::db::Connection c(params);
    c.Open();
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
                    "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                    "CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, "
                    "CLI_ENDCEP) values (:i, 'CLIENTE DA LOJA ' || :i, '123.456.789-09', "
                    "'RUA DAS FLORES', '12', 'CENTRO', 'JOINVILLE', 'SC', '89201000'); "
                    "i = i + 1; end end"));
    // Every third title is overdue with 0.33 % a day, compound.
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                    "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                    "REC_NUMDOCUMENTO, REC_DTCADASTRO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
                    "REC_VALOR, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO) values (:i, "
                    "mod(:i, 1000) + 1, 'A', :i, dateadd(-mod(:i, 365) day to current_timestamp), "
                    "dateadd(-mod(:i, 365) day to current_date), "
                    "dateadd(iif(mod(:i, 3) = 0, -mod(:i, 60) - 1, mod(:i, 90)) day to "
                    "current_date), 100 + mod(:i, 900), 'P', 'D', 0.33); i = i + 1; end end")
                    .arg(kReceber));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::BancoTeste banco;
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
    Preencher(banco.Params());

    banking::TfrmBoletoEmissao aba(&finance::ValorAtualizadoBoleto);
    aba.resize(1366, 768);
    aba.show();
    aba.pnPesquisa->edFim->Limpar();
    std::vector<double> buscas;
    int linhas = 0;
    for (int r = 0; r < 3; ++r) {
        const auto t = Relogio::now();
        aba.btProcuraClick();
        QCoreApplication::processEvents();
        buscas.push_back(Segundos(t));
        linhas = aba.DBTitulos().RecordCount();
    }
    std::printf(
        "emission search, %d rows with the updated total, in the grid: %.3f s "
        "(goal < 2 s)\n",
        linhas, Mediana(buscas));
    // The same select read through the program's query layer alone, every row fetched.
    std::vector<double> leituras;
    for (int r = 0; r < 3; ++r) {
        const auto t = Relogio::now();
        framework::TConsultaComConexao q = banking::AbrirTitulosEmAberto(0, 0, {}, {});
        int n = 0;
        for (; !q->Eof(); q->Next()) {
            ++n;
        }
        leituras.push_back(Segundos(t));
    }
    std::printf("the select alone through the query layer: %.3f s\n", Mediana(leituras));

    QTemporaryDir copia;
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    const double isql = Isql(arquivoIsql, QStringLiteral("set heading off;\nselect * from VWCONTAR "
                                                         "where REC_SITUACAO = 'A' order by "
                                                         "REC_IDRECEBER;\n"));
    std::printf("isql-fb: the same select %.3f s\n", isql);
    return 0;
}
