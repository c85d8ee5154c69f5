// Times of the customer list over 100,000 customers with two phones each (embedded engine):
// the list window opened until its rows are shown (the list query with the phones of each
// customer, the copy into the list's memory table, the grid), a keystroke in the filter row of
// the name column and a quick search by phone applied locally. The baselines are the floors
// under those figures: the bare list query fetched into a memory table, and a plain scan of
// the 100,000 names for the same text.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

constexpr int kClientes = 100000;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("clientes.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        c.StartTransaction();
        platform::db::Query cliente(c);
        cliente.SetSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, "
            "CLI_CNPJCPF, CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
            "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_DTNASCIMENTO) values "
            "(:ID, :NOME, :FANTASIA, :DOC, 'F', '9', 'MG', 'S', 'L', 'N', 'N', 'S', :NASC)");
        cliente.Prepare();
        platform::db::Query fone(c);
        fone.SetSQL(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:ID, :FONE, "
            ":TIPO)");
        fone.Prepare();
        for (int i = 1; i <= kClientes; ++i) {
            cliente.ParamByName("ID").SetValue(i);
            cliente.ParamByName("NOME").SetValue(
                QStringLiteral("CLIENTE NUMERO %1 DA SILVA").arg(i));
            cliente.ParamByName("FANTASIA").SetValue(QStringLiteral("LOJA %1").arg(i));
            cliente.ParamByName("DOC").SetValue(QStringLiteral("%1").arg(i, 11, 10, QChar('0')));
            cliente.ParamByName("NASC").SetValue(QDate(1970 + i % 40, 1 + i % 12, 1 + i % 28));
            cliente.ExecSQL();
            for (const auto& [numero, tipo] :
                 {std::pair{QStringLiteral("31%1").arg(i, 8, 10, QChar('0')), QStringLiteral("R")},
                  std::pair{QStringLiteral("319%1").arg(i, 8, 10, QChar('0')),
                            QStringLiteral("C")}}) {
                fone.ParamByName("ID").SetValue(i);
                fone.ParamByName("FONE").SetValue(numero);
                fone.ParamByName("TIPO").SetValue(tipo);
                fone.ExecSQL();
            }
        }
        c.Commit();
        c.ExecSQL(QStringLiteral("set generator GEN_TBCLIENTE_ID to %1").arg(kClientes));
    }

    constexpr int kRodadas = 5;
    std::vector<double> base, lista;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        platform::db::Connection c(framework::kDefinicaoConexao);
        platform::db::Query q(c);
        q.Open(
            QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, "
                           "CLI_CNPJCPF, CLI_SITUACAO from TBCLIENTE"));
        platform::db::MemoryTable m;
        m.CopyFrom(q);
        base.push_back(Ms(t));
    }
    std::unique_ptr<registrations::TfrmClienteManutencao> janela;
    for (int r = 0; r < kRodadas; ++r) {
        janela.reset();
        QElapsedTimer t;
        t.start();
        janela.reset(
            framework::TfrmBasicaManutencao::AbrirJanela<registrations::TfrmClienteManutencao>(
                nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1000, 700);
        janela->show();
        QCoreApplication::processEvents();
        lista.push_back(Ms(t));
        if (janela->Lista.RecordCount() != kClientes) {
            std::fprintf(stderr, "list holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
    }

    // A keystroke in the filter row of the name column ("*NUMERO 4" typed one key at a time).
    std::vector<double> tecla;
    QLineEdit* filtro = janela->gridDados->CaixaFiltro(1);
    const QString texto = QStringLiteral("*NUMERO 4");
    if (filtro) {
        filtro->setFocus();
        for (const QChar ch : texto) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(filtro, ch.toLatin1());
            QCoreApplication::processEvents();
            tecla.push_back(Ms(t));
        }
        filtro->clear();
        QCoreApplication::processEvents();
    }
    // The quick search by a phone, applied on the loaded rows.
    std::vector<double> busca;
    for (int r = 0; r < kRodadas; ++r) {
        janela->edBusca->setText(QStringLiteral("3190004%1").arg(r));
        QElapsedTimer t;
        t.start();
        janela->btBusca->click();
        QCoreApplication::processEvents();
        busca.push_back(Ms(t));
    }
    // The floor of a keystroke: a scan of every name for the text.
    std::vector<double> varredura;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        int n = 0;
        const int campo = janela->Lista.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
        for (int i = 0; i < janela->Lista.TotalRecordCount(); ++i)
            n += janela->Lista.RecordValue(i, campo).toString().contains(QStringLiteral("NUMERO 4"),
                                                                         Qt::CaseInsensitive);
        varredura.push_back(Ms(t));
        if (n == 0)
            return 1;
    }
    std::printf("customers: %d, phones: %d\n", kClientes, 2 * kClientes);
    std::printf("%-52s %10s\n", "figure (median of the runs)", "ms");
    std::printf("%-52s %10.1f\n", "list window opened and shown (goal < 2000)", Mediana(lista));
    std::printf("%-52s %10.1f\n", "  baseline: bare list query into a memory table", Mediana(base));
    if (!tecla.empty()) {
        std::printf("%-52s %10.1f\n", "filter-row keystroke, median (goal < 50)", Mediana(tecla));
        std::printf("%-52s %10.1f\n", "filter-row keystroke, worst",
                    *std::max_element(tecla.begin(), tecla.end()));
    }
    std::printf("%-52s %10.1f\n", "quick search by phone applied locally", Mediana(busca));
    std::printf("%-52s %10.1f\n", "  baseline: scan of 100,000 names for a text",
                Mediana(varredura));
    return 0;
}
