// IBPT table benchmarks (plain wall-clock timings, bench/README.md) on a fresh embedded
// database with the shipped seeds: a state file of 13,000 lines (every full NCM code of the
// NCM seed, then the first codes again with exceptions "01" and "02") read by the IBPT reader
// and imported in one transaction, first into an empty table and then over the loaded one; the
// reading alone as the floor. Then the NCM picker showing the tree of the section with most
// nodes, beside its query alone.
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/leitor_ibpt.h"
#include "tax/ibpt/store/repositorio_ibpt.h"
#include "tax/seletores/store/consultas_seletores.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

using bench::Ms;

constexpr int kLinhas = 13000;

QByteArray ArquivoEstado(platform::db::Connection& c) {
    QStringList codigos;
    platform::db::Query q(c);
    q.Open("select ID_NCM from TB_NCM where IMAGE_IDX = 1 order by ID_NCM");
    for (; !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString().remove('.');
    q.Close();
    QByteArray b =
        "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
        "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";
    for (int i = 0; i < kLinhas; ++i) {
        const QString ex = i < codigos.size() ? QString() : (i % 2 ? "01" : "02");
        b += QStringLiteral(
                 "%1;%2;0;Descrição do produto %3 com acentuação;%4;%5;18.00;0.00;"
                 "01/01/2027;31/03/2027;A1B2C3;26.1.K;IBPT/empresometro.com.br\r\n")
                 .arg(codigos.at(i % codigos.size()), ex)
                 .arg(i)
                 .arg(4.2 + (i % 7), 0, 'f', 2)
                 .arg(12.61, 0, 'f', 2)
                 .toLatin1();
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("ibpt.fdb"), QStringLiteral("DtmConn_Firebird"));
    const platform::db::ConnectionParams& params = banco.params;
    platform::db::Connection c(params);
    const QByteArray arquivo = ArquivoEstado(c);

    QElapsedTimer t;
    t.start();
    const auto lida = platform::fxutil::LerTabelaIBPT(arquivo);
    const double leitura = Ms(t);
    std::printf("file: %lld lines, %lld bytes\n", static_cast<long long>(lida.Itens.size()),
                static_cast<long long>(arquivo.size()));

    for (const char* rodada : {"import into an empty table", "import over the loaded table"}) {
        t.restart();
        const auto tabela = platform::fxutil::LerTabelaIBPT(arquivo);
        const auto carga = tax::MontarCargaIBPT(tabela);
        tax::TPersistenciaCargaIBPT(params).Persistir(carga);
        std::printf("%-40s %8.1f ms (goal < 2000 ms; reading alone %.1f ms)\n", rodada, Ms(t),
                    leitura);
    }

    // The section with most nodes once the table is loaded.
    int maior = 0, nosMaior = 0;
    for (int secao = 1; secao <= 21; ++secao) {
        platform::db::MemoryTable arvore;
        tax::CarregarArvoreNCM(c, arvore, secao);
        if (arvore.RecordCount() > nosMaior) {
            nosMaior = arvore.RecordCount();
            maior = secao;
        }
    }
    c.Close();
    {
        platform::db::Connection consulta(params);
        platform::db::MemoryTable arvore;
        t.restart();
        tax::CarregarArvoreNCM(consulta, arvore, maior);
        const double soConsulta = Ms(t);
        tax::TfrmNCMBusca janela;
        janela.show();
        QApplication::processEvents();
        t.restart();
        janela.cbSecao->setCurrentIndex(maior - 1);
        QApplication::processEvents();
        std::printf(
            "NCM tree of section %d (%d nodes) shown %8.1f ms (goal < 1000 ms; query "
            "alone %.1f ms)\n",
            maior, janela.tvNCM->topLevelItemCount() > 0 ? nosMaior : 0, Ms(t), soConsulta);
    }
    platform::db::ClearConnectionPool();
    return 0;
}
