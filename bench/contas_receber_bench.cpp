// Times of the receivables window and of the carnê (plain timings, median of five rounds, on
// the embedded engine):
//  - the receivables window "Manutenção de Contas a Receber" over 100,000 titles registered in
//    the last 30 days, opened until its first batch is shown (the window's lists, the query of
//    VWCONTAR with the bound filter in code order, the calculated columns, the grid), beside the
//    bare query of that batch; then the rest loaded until all 100,000 are in the grid (what
//    Ctrl+End, a header click, the quick search or the export wait for), beside the bare query
//    of every title;
//  - the carnê of 5,000 selected titles: the selection checked, read in queries of 500 codes,
//    the report's tables filled and every page prepared by the report engine (what the preview
//    waits for before its first page); the same for the duplicata.
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "finance/reports/ui/frm_previa_carne_duplicata.h"

#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/report/report_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

constexpr int kTitulos = 100000;
constexpr int kCarne = 5000;
constexpr int kRodadas = 5;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("receber.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE, EMP_OBSCARNE, "
            "EMP_CNPJCPF) values (1, 'MERCADO EXEMPLO LTDA', 'MERCADO EXEMPLO', 'RUA A', '10', "
            "'JOINVILLE', 'SC', '89201000', '4733334444', 'PAGUE EM DIA', '11222333000181') "
            "matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) "
            "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from N "
            "where I < 20) select 100 + I, 'NATUREZA ' || I, 'C', 'V' from N");
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDCIDADE, CLI_ENDCEP) "
            "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from N "
            "where I < 500) select I, 'CLIENTE ' || I, lpad(I, 11, '0'), 'F', '9', 'SC', 'S', "
            "'A', 'N', 'N', 'S', 'RUA ' || I, I, 'JOINVILLE', '89204100' from N");
        // Registered in the last 28 days; a fifth settled, the rest open with 1% a day.
        c.ExecSQL(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_HISTORICO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
            "REC_VALOR, REC_VALOR_AMORTIZADO, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, "
            "REC_TPDESCONTO, REC_VLRDESCONTO, REC_VALOR_RESTANTE, REC_DTCADASTRO, "
            "REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_DTQUITACAO, REC_IDTIPODOCUMENTO) "
            "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N "
            "where I < 99), T (I) as (select 1 + A.I * 1000 + B.I * 10 + C.I from N A cross "
            "join N B cross join N C where C.I < 10) "
            "select I, 1 + mod(I, 500), 101 + mod(I, 20), iif(mod(I, 5) = 0, 'L', 'A'), "
            "'VENDA ' || I, 'DUP-' || I, current_date - mod(I, 28), current_date + mod(I, 40) - "
            "20, 10 + mod(I, 900), 0, 'P', 'D', 1, 'V', 0, 0, "
            "cast(current_date - mod(I, 28) as timestamp) + 0.375, 1 + mod(I, 3), 3, "
            "iif(mod(I, 5) = 0, current_timestamp, null), 1 from T");
    }
    std::vector<double> baseLote, base, janelaMs, completa, carne, duplicata;
    QVariantMap periodo{
        {QStringLiteral("INICIO"), QDateTime(QDate::currentDate().addDays(-29), QTime())},
        {QStringLiteral("FIM"), QDateTime(QDate::currentDate().addDays(1), QTime())}};
    const QString condicao = QStringLiteral("REC_DTCADASTRO >= :INICIO and REC_DTCADASTRO < :FIM");
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        platform::db::MemoryTable lote;
        qint64 marco = 0;
        finance::CarregarLoteTitulosReceber(lote, condicao, periodo, finance::kLoteListaReceber,
                                            marco);
        baseLote.push_back(Ms(t));
        t.restart();
        platform::db::MemoryTable m;
        finance::CarregarConsultaEmTabela(
            m, QStringLiteral("select * from VWCONTAR where ") + condicao, periodo);
        base.push_back(Ms(t));
        if (m.RecordCount() != kTitulos) {
            std::fprintf(stderr, "the bare query holds %d rows\n", m.RecordCount());
            return 1;
        }
    }
    std::unique_ptr<finance::TfrmContaRManutencao> janela;
    for (int r = 0; r < kRodadas; ++r) {
        janela.reset();
        QElapsedTimer t;
        t.start();
        janela.reset(framework::TfrmBasicaManutencao::AbrirJanela<finance::TfrmContaRManutencao>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        janela->show();
        QCoreApplication::processEvents();
        janelaMs.push_back(Ms(t));
        if (janela->Lista.RecordCount() != finance::kLoteListaReceber ||
            janela->RecorteCompleto()) {
            std::fprintf(stderr, "the first batch holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
        t.restart();
        janela->CarregarRecorteCompleto();
        QCoreApplication::processEvents();
        completa.push_back(Ms(t));
        if (janela->Lista.RecordCount() != kTitulos) {
            std::fprintf(stderr, "the window lists %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
    }
    janela.reset();
    QVector<qint64> codigos;
    for (qint64 c = kCarne; c >= 1; --c)
        codigos << c * 7;
    int paginasCarne = 0, paginasDuplicata = 0;
    for (int r = 0; r < kRodadas; ++r) {
        for (bool dup : {false, true}) {
            QElapsedTimer t;
            t.start();
            finance::TConsultaCarneDuplicataFireDAC consulta;
            finance::TDadosCarneDuplicata dados;
            finance::ConsultarCarneDuplicataTitulos(consulta, codigos, dados);
            const auto relatorio = finance::TdmRelatoriosCarneDuplicata().Carregar(dados, dup);
            const auto preparado =
                platform::report::PrepareReport(relatorio->Definicao, relatorio->Dados);
            (dup ? duplicata : carne).push_back(Ms(t));
            (dup ? paginasDuplicata : paginasCarne) = preparado.PageCount();
        }
    }
    std::printf(
        "receivables window over 100,000 titles of the last 30 days, first batch of %d shown: "
        "%8.1f ms (goal < 1000)\n",
        finance::kLoteListaReceber, Mediana(janelaMs));
    std::printf("floor: the bare first-batch VWCONTAR query into a table:         %8.1f ms\n",
                Mediana(baseLote));
    std::printf("the rest loaded on demand, all 100,000 in the grid:              %8.1f ms\n",
                Mediana(completa));
    std::printf("floor: the bare VWCONTAR query of every title into a table:      %8.1f ms\n",
                Mediana(base));
    std::printf(
        "carnê of 5,000 titles read and prepared (%d pages):              %8.1f ms "
        "(goal < 5000)\n",
        paginasCarne, Mediana(carne));
    std::printf("duplicata of the same 5,000 titles prepared (%d pages):          %8.1f ms\n",
                paginasDuplicata, Mediana(duplicata));
    return 0;
}
