// The MDF-e list over 100,000 manifests of the last year (embedded engine, offscreen): the list
// tab opened in a new tab on its default 30 days and shown (goal under 1 s) and a number search
// (goal under 200 ms, the median of 21), beside the same statements through isql-fb on the same
// database in the same run.
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

// Fills a new database once, then times the manifest window and isql-fb against it in the same
// run. The loading connection takes its parameters from that database, while the window gets this
// definition name, so both uses must keep the same constant. Order matters: load, time the
// opening, time the searches on the same window, then release window and pool before isql-fb reads
// the database. Results are only printed; a missed goal does not change the exit code.
const QString kDefinicao = QStringLiteral("MDFeListaBench");

// 100,000 manifests, one every ~5 minutes over the year ending today, a fifth open without key,
// the rest authorised, closed or cancelled with a signed and an authorised XML of about 6 KB
// each, one unloading place and two CT-e.
void Carregar(platform::db::Connection& c) {
    c.StartTransaction();
    // The status tests run in order and the first divisor wins: i = 35 is open although 7 divides
    // it, and i = 77 is cancelled, not closed. A 25-digit prefix and a 19-digit counter fill
    // char(44), and the CT-e counters 2i and 2i + 1 never collide: i = 3 gives 6 and 7. Dates step
    // back 315 seconds from 23:45 today, so the last 30 days hold about 8,200 manifests.
    bench::Executar(c, QStringLiteral(R"(execute block as
declare variable i integer = 0;
declare variable xml blob sub_type binary;
declare variable chave char(44);
declare variable situacao char(1);
begin
    xml = '<MDFe xmlns="http://www.portalfiscal.inf.br/mdfe">' || rpad('', 6000, 'x') || '</MDFe>';
    while (i < 100000) do
    begin
        situacao = iif(mod(i, 5) = 0, 'A', iif(mod(i, 11) = 0, 'C', iif(mod(i, 7) = 0, 'F', 'E')));
        chave = '3527011234567800019558001' || lpad(i + 1, 19, '0');
        insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_TIPO_EMITENTE,
            XML_CHAVE, XML_STRING, XML_PROTOCOLO, XML_PROCOCOLO_DATAHORA, XML_STRING_PROTOCOLO)
        values (:i + 1, 1, dateadd(-:i * 315 second to cast(current_date as timestamp) + 0.99),
            :situacao, 0, iif(:situacao = 'A', null, :chave), iif(:situacao = 'A', null, :xml),
            iif(:situacao = 'A', null, '935270000000001'),
            iif(:situacao = 'A', null, current_timestamp), iif(:situacao = 'A', null, :xml));
        insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF,
            ID_CIDADES_IBGE) values (:i + 1, 1, 'PR', 4106902);
        insert into TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        values (:i + 1, 1, '3527011234567800019557001' || lpad(2 * :i, 19, '0'), 'PR', 4106902);
        insert into TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        values (:i + 1, 1, '3527011234567800019557001' || lpad(2 * :i + 1, 19, '0'), 'PR',
            4106902);
        i = i + 1;
    end
end)"));
    // One commit covers all 400,000 rows, four per turn of the loop.
    c.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("mdfe.fdb"), kDefinicao);
    {
        // The braces close the loading connection before the window is opened.
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        Carregar(c);
        std::printf("carga de 100000 manifestos: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    const framework::TPermissoesCadastroSimples todas = {
        framework::TAcaoCadastroSimples::csIncluir, framework::TAcaoCadastroSimples::csEditar,
        framework::TAcaoCadastroSimples::csExcluir};
    QElapsedTimer t;
    // The clock covers construction, opening, layout and one pass of the event loop; it is read
    // before printing.
    t.start();
    auto aba = std::make_unique<transport::TfrmMDFeManutencao>(nullptr, kDefinicao);
    aba->Abrir(todas, true);
    aba->resize(1366, 768);
    aba->show();
    QApplication::processEvents();
    const double abertura = Ms(t);
    std::printf(
        "lista dos últimos 30 dias aberta e exibida: %.1f ms (meta 1000 ms; %d manifestos)\n",
        abertura, aba->Lista.RecordCount());

    std::vector<double> tempos;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer b;
        b.start();
        // Steps of 4871 spread the searches from 1 to 97421. Since 20 * 4871 = 97420 stays below
        // 100000, no number repeats, and each one exists because the load numbers manifests from 1
        // to 100000.
        aba->BuscarNumero(QString::number(1 + (i * 4871) % 100000));
        QApplication::processEvents();
        tempos.push_back(Ms(b));
    }
    std::printf("busca pelo número: %.1f ms (mediana de 21; meta 200 ms; %d manifesto)\n",
                Mediana(tempos), aba->Lista.RecordCount());
    aba.reset();

    platform::db::ClearConnectionPool();
    const QString base = QStringLiteral(
        "select ID_MDFE, ID_SERIE, ID_SITUACAO, ID_TIPO_EMITENTE, DATAHORA_EMISSAO, XML_CHAVE, "
        "XML_STRING, XML_PROTOCOLO, XML_PROCOCOLO_DATAHORA, XML_STRING_PROTOCOLO, "
        "XML_CANC_PROTOCOLO, trim(case ID_SITUACAO when 'E' then 'Autorizado' when 'C' then "
        "'Cancelado' when 'D' then 'Denegado' when 'A' then 'Aberto' when 'F' then 'Encerrado' "
        "end) as SITUACAO from TBMDFE");
    const QDate hoje = QDate::currentDate();
    // Thirty calendar days with today included: on 30 June the range runs from 1 June 00:00 up to,
    // but not including, 1 July 00:00.
    const QString periodo =
        base +
        QStringLiteral(
            " where DATAHORA_EMISSAO >= '%1 00:00' and DATAHORA_EMISSAO < "
            "'%2 00:00' order by ID_MDFE desc;\n")
            .arg(hoje.addDays(-29).toString(Qt::ISODate), hoje.addDays(1).toString(Qt::ISODate));
    // Times a trivial query to show what starting isql-fb costs, a share that the two figures
    // below also contain.
    const double vazio = bench::Isql(banco.params.database, QStringLiteral("select 1 from "
                                                                           "RDB$DATABASE;\n"));
    std::printf("isql-fb sem consulta (partida do programa): %.1f ms\n", vazio * 1000);
    std::printf("isql-fb, a lista dos últimos 30 dias: %.1f ms\n",
                bench::Isql(banco.params.database, periodo) * 1000);
    std::printf("isql-fb, a busca pelo número: %.1f ms\n",
                bench::Isql(banco.params.database,
                            base + QStringLiteral(" where ID_MDFE = 48711 order by ID_MDFE "
                                                  "desc;\n")) *
                    1000);
    return 0;
}
