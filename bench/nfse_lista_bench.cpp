// The NFS-e list tab over a month of 10,000 RPS (embedded engine, offscreen): the tab opened on
// its default 30 days and shown at 1366x768 (the list query, its memory table and the grid;
// goal under 1 s, the median of the rounds given as the first argument, default 5), beside the
// bare list query into a memory table through the list's repository and the same statement
// through isql-fb, in the same run. Plain timings, no goal asserted.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/telas/store/manutencao_rps.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/base/date_time.h"
#include "platform/db/database_admin.h"
#include "platform/db/memory_table.h"

#include <QApplication>
#include <QDate>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRPS = 10000;
const QString kDefinicao = QStringLiteral("NFSeListaBench");

// 10,000 RPS registered over the last 29 days for 200 takers: nine in ten authorised with an
// NFS-e of about 8 KB, one in forty of those cancelled, the rest drafts.
void Carregar(platform::db::Connection& c) {
    c.StartTransaction();
    bench::Executar(c, QStringLiteral(R"(execute block as
declare variable i integer = 1;
declare variable xml blob sub_type text;
begin
    xml = '<NFSe xmlns="http://www.sped.fazenda.gov.br/nfse">' || rpad('', 8000, 'x') || '</NFSe>';
    while (i <= 200) do
    begin
        insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (:i, 'CLIENTE ' || :i);
        i = i + 1;
    end
    i = 1;
    while (i <= %1) do
    begin
        insert into TB_RPS (ID_RPS, ID_NFSE, ID_CLIENTE, DTHR_CADASTRO, DTHR_EMISSAO,
            DTHR_CANCELAMENTO, VLR_LIQUIDO, NFSE_TOMADOR_NOME, NFSE_TOMADOR_CNPJCPF,
            NFSE_TOMADOR_EMAIL, NFSE_IND_DEST, XML_NFSE)
        values (:i, iif(mod(:i, 10) = 0, null, :i), mod(:i, 200) + 1,
            dateadd(-:i * 250 second to current_timestamp),
            iif(mod(:i, 10) = 0, null, dateadd(-:i * 250 + 60 second to current_timestamp)),
            iif(mod(:i, 40) = 1, current_timestamp, null), 980,
            'TOMADOR DE SERVICOS ' || :i, '12.345.678/0001-95', 'tomador' || :i || '@teste.com.br',
            '0', iif(mod(:i, 10) = 0, null, :xml));
        i = i + 1;
    end
end)")
                           .arg(kRPS));
    c.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bench::BancoNovo banco(QStringLiteral("nfse.fdb"), kDefinicao);
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.params);
    {
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        Carregar(c);
        std::printf("carga de %d RPS: %.1f s\n", kRPS, double(carga.nsecsElapsed()) / 1e9);
    }
    const framework::TPermissoesCadastroSimples todas = {
        framework::TAcaoCadastroSimples::csIncluir, framework::TAcaoCadastroSimples::csEditar,
        framework::TAcaoCadastroSimples::csExcluir};
    const QDate hoje = QDate::currentDate();

    std::vector<double> abertura, nua;
    int linhas = 0, linhasNua = 0;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        auto aba = std::make_unique<nfse::TfrmNFSeManutencaoAba>(nullptr, kDefinicao);
        aba->AbrirParaUsuario(todas, true, 1);
        aba->resize(1366, 768);
        aba->show();
        QApplication::processEvents();
        abertura.push_back(bench::Ms(t));
        linhas = aba->Lista.RecordCount();
        aba.reset();
        QApplication::processEvents();

        t.restart();
        const std::unique_ptr<nfse::TManutencaoRPSFireDAC> repositorio =
            nfse::CriarManutencaoRPS(kDefinicao);
        platform::db::MemoryTable tabela;
        repositorio->CarregarLista(tabela, 0, 0,
                                   platform::base::DateTimeToTDateTime(hoje.addDays(-29), QTime()),
                                   platform::base::DateTimeToTDateTime(hoje, QTime()));
        nua.push_back(bench::Ms(t));
        linhasNua = tabela.RecordCount();
    }
    const double aberta = bench::Mediana(abertura);
    std::printf(
        "lista dos últimos 30 dias aberta e exibida a 1366x768: %.1f ms (mediana de %d; meta "
        "1000 ms: %s; %d RPS)\n",
        aberta, rodadas, aberta < 1000 ? "sim" : "nao", linhas);
    std::printf(
        "a consulta da lista nua numa tabela de memória (o repositório da lista, sem a janela): "
        "%.1f ms (mediana de %d; %d RPS)\n",
        bench::Mediana(nua), rodadas, linhasNua);

    platform::db::ClearConnectionPool();
    const QString consulta =
        QStringLiteral(
            "select ID_RPS, ID_NFSE, ID_CLIENTE, DTHR_CADASTRO, DTHR_EMISSAO, "
            "DTHR_CANCELAMENTO, VLR_LIQUIDO, NFSE_TOMADOR_NOME, NFSE_TOMADOR_CNPJCPF, "
            "NFSE_TOMADOR_EMAIL, case when XML_NFSE is not null and octet_length(XML_NFSE) > 0 "
            "then 1 else 0 end from TB_RPS where DTHR_CADASTRO >= '%1 00:00' and DTHR_CADASTRO "
            "< '%2 00:00';\n")
            .arg(hoje.addDays(-29).toString(Qt::ISODate), hoje.addDays(1).toString(Qt::ISODate));
    const double vazio =
        bench::Isql(banco.params.database, QStringLiteral("select 1 from RDB$DATABASE;\n"));
    std::printf("isql-fb sem consulta (partida do programa): %.1f ms\n", vazio * 1000);
    std::printf("isql-fb, a mesma consulta: %.1f ms\n",
                bench::Isql(banco.params.database, consulta) * 1000);
    return 0;
}
