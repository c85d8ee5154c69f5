// The lookups of manifest entry over 100,000 manifests (embedded engine): the UF and tare of a
// plate (DadosVeiculoMDFe, goal under 50 ms) and a driver's name (NomeCondutorMDFe, goal under
// 50 ms), each the median of 21 calls, beside the same statements through isql-fb on the same
// database in the same run; and the pendency check of the CIOT links of a manifest with 10
// managed lines, 3 trailers and 5 legs (goal under 20 ms).
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"
#include "transport/mdfe/manifesto/store/consultas_mdfe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

// Shared by the database created in main and by the two lookups, which are given this name instead
// of an open connection.
const QString kDefinicao = QStringLiteral("MDFeConsultasBench");

// 100,000 manifests of 2,000 plates (written in both forms) and 5,000 drivers, a fifth open
// and without tare, the rest authorised or closed, over the last year.
void Carregar(platform::db::Connection& c) {
    c.StartTransaction();
    // A single block does all 200,000 inserts inside the engine. Row i = 3 is written as
    // 'abc-0003' and i = 4 as 'ABC0004'; i = 7 becomes 'F' with tare 7007. Each plate recurs in 50
    // manifests and each driver in 20. Because 5 divides both 2,000 and 5,000, a plate or driver
    // number that is a multiple of 5 has only open manifests, and the others have none.
    bench::Executar(c, QStringLiteral(R"(execute block as
declare variable i integer = 0;
declare variable placa varchar(10);
begin
    while (i < 100000) do
    begin
        placa = 'ABC' || lpad(mod(i, 2000), 4, '0');
        if (mod(i, 3) = 0) then placa = 'abc-' || lpad(mod(i, 2000), 4, '0');
        insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, VEICULO_PLACA,
            VEICULO_UF, VEICULO_TARA)
        values (:i + 1, 1, dateadd(-mod(:i, 365) day to timestamp '2026-12-31 10:00'),
            iif(mod(:i, 5) = 0, 'A', iif(mod(:i, 7) = 0, 'F', 'E')), :placa, 'SP',
            iif(mod(:i, 5) = 0, 0, 7000 + mod(:i, 100)));
        insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME)
        values (:i + 1, 1, lpad(mod(:i, 5000), 11, '0'), 'MOTORISTA ' || mod(:i, 5000));
        i = i + 1;
    end
end)"));
    c.Commit();
}

// Manifest 200001 with 10 managed CIOT lines, each operation with its tractor, the manifest's 3
// trailers as implements and 5 legs covering the manifest's loading and unloading places.
void CarregarVinculos(platform::db::Connection& c) {
    c.StartTransaction();
    // The number 200001 lies beyond the 100,000 loaded manifests, so no key clashes. The manifest
    // carries 'abc-0001' and the tractors 'ABC0001', the same plate in two forms. Leg j runs from
    // 3550300 + j to 3304500 + j, exactly the places stored for the manifest. Operation 10 and its
    // link share the CIOT '000000000010'. In all there are 40 vehicles and 50 legs, and j must be
    // set back to 1 before each inner loop.
    bench::Executar(c, QStringLiteral(R"(execute block as
declare variable i integer = 1;
declare variable j integer;
begin
    insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA)
    values (1, 1, 'ANTT', 'H', 'S');
    insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE,
        VEICULO_PLACA)
    values (200001, 1, timestamp '2027-01-01 08:00', 'A', 0, 'abc-0001');
    j = 1;
    while (j <= 3) do
    begin
        insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA) values (200001, 1, 'REB000' || :j);
        j = j + 1;
    end
    j = 1;
    while (j <= 5) do
    begin
        insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO)
        values (200001, 1, 'SP', 3550300 + :j);
        insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        values (200001, 1, 'RJ', 3304500 + :j);
        j = j + 1;
    end
    while (i <= 10) do
    begin
        insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, SITUACAO, MDFE_ORIGEM, SERIE_ORIGEM,
            CIOT)
        values (:i, 1, 'CONFIRMADO', 200001, 1, lpad(:i, 12, '0'));
        insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA)
        values (:i, 1, 'TRACAO', 'ABC0001');
        j = 1;
        while (j <= 3) do
        begin
            insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA)
            values (:i, :j + 1, 'IMPLEMENTO', 'REB000' || :j);
            j = j + 1;
        end
        j = 1;
        while (j <= 5) do
        begin
            insert into TBCIOT_TRECHO (ID_OPERACAO, SEQUENCIA, ORIGEM_MUNICIPIO, DESTINO_MUNICIPIO)
            values (:i, :j, 3550300 + :j, 3304500 + :j);
            j = j + 1;
        end
        insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT)
        values (200001, 1, lpad(:i, 12, '0'), '12345678000195', :i);
        i = i + 1;
    end
end)"));
    c.Commit();
}

// Passes the round number to f so that each call can ask for a different key. The odd count of 21
// has a true middle value, so a slow first call, with cold caches, does not shift the result.
template <class F>
double MedianaMs(F&& f) {
    std::vector<double> tempos;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer t;
        t.start();
        f(i);
        tempos.push_back(Ms(t));
    }
    return Mediana(tempos);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::BancoNovo banco(QStringLiteral("mdfe.fdb"), kDefinicao);
    {
        // This connection ends with its block, after the load has been committed and before the
        // lookups are timed.
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        Carregar(c);
        std::printf("carga de 100000 manifestos: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    QString uf;
    platform::base::Currency tara;
    // Round 0 asks for ABC0001, round 1 for ABC0038 and round 20 for ABC0741, with no plate
    // repeated. Rounds 2, 7, 12 and 17 hit multiples of 5, whose manifests are all open and
    // without tare. The results come back through uf and tara, so the UF printed below is what
    // remains after the last round.
    const double veiculo = MedianaMs([&](int i) {
        transport::DadosVeiculoMDFe(
            QStringLiteral("ABC%1").arg((i * 37 + 1) % 2000, 4, 10, QChar('0')), uf, tara,
            kDefinicao);
    });
    std::printf("DadosVeiculoMDFe: %.1f ms (mediana de 21; meta 50 ms; UF %s)\n", veiculo,
                uf.toUtf8().constData());
    QString nome;
    // Round 1 builds '00000000054', the same 11-digit key the isql-fb statement uses further down,
    // and round 20 builds '00000001061', whose name is the one printed.
    const double condutor = MedianaMs([&](int i) {
        nome = transport::NomeCondutorMDFe(
            QStringLiteral("%1").arg((i * 53 + 1) % 5000, 11, 10, QChar('0')), kDefinicao);
    });
    std::printf("NomeCondutorMDFe: %.1f ms (mediana de 21; meta 50 ms; %s)\n", condutor,
                nome.toUtf8().constData());

    // Declared outside the block so the figure survives while the connection is released before
    // the pool is cleared.
    double pendencias = 0;
    {
        platform::db::Connection c(banco.params);
        CarregarVinculos(c);
        // The locks are taken before the check and need an open transaction to hold them. The
        // rollback releases them, so all rounds start from the same state; its cost and that of
        // starting the transaction are in the measured time.
        pendencias = MedianaMs([&](int) {
            c.StartTransaction();
            transport::TravarOperacoesCIOTVinculadas(c, 200001, 1);
            transport::ConferirPendenciasVinculoCIOT(c, 200001, 1);
            c.Rollback();
        });
    }
    std::printf(
        "ConferirPendenciasVinculoCIOT (10 linhas, 3 reboques, 5 trechos, com a trava): %.1f ms "
        "(mediana de 21; meta 20 ms)\n",
        pendencias);

    platform::db::ClearConnectionPool();
    // The plate is normalised on the column side, so 'abc-0038' and 'ABC0038' both match. Newest
    // emission comes first, with series and number settling ties. The second statement reads the
    // UF from TBTRANSPCARRO, a table the load above does not fill.
    const QString veiculoSql = QStringLiteral(
        "select first 1 VEICULO_UF, VEICULO_TARA from TBMDFE where "
        "upper(replace(trim(VEICULO_PLACA), '-', '')) = 'ABC0038' and ID_SITUACAO in ('E', "
        "'F') and VEICULO_TARA > 0 and char_length(trim(VEICULO_UF)) = 2 order by "
        "DATAHORA_EMISSAO desc, ID_SERIE desc, ID_MDFE desc;\n"
        "select first 1 TCAR_UF from TBTRANSPCARRO where upper(replace(trim(TCAR_PLACA), '-', "
        "'')) = 'ABC0038' and char_length(trim(TCAR_UF)) = 2;\n");
    // The CPF is compared as stored, without normalising; the join to TBMDFE is needed for the
    // status filter and for the emission date that puts the newest name first.
    const QString condutorSql = QStringLiteral(
        "select first 1 C.NOME from TBMDFE_CONDUTORES C join TBMDFE M on M.ID_MDFE = C.ID_MDFE "
        "and M.ID_SERIE = C.ID_SERIE where C.ID_CPF = '00000000054' and M.ID_SITUACAO in ('E', "
        "'F') and trim(C.NOME) <> '' order by M.DATAHORA_EMISSAO desc, M.ID_SERIE desc, "
        "M.ID_MDFE desc;\n");
    // Measures starting isql-fb with a trivial query, as a base to take from the figures below. If
    // this prints 30 ms and a lookup 45 ms, about 15 ms belong to the lookup. Isql returns
    // seconds, hence the factor of 1000.
    const double vazio = bench::Isql(banco.params.database, QStringLiteral("select 1 from "
                                                                           "RDB$DATABASE;\n"));
    std::printf("isql-fb sem consulta (partida do programa): %.1f ms\n", vazio * 1000);
    std::printf("isql-fb, as duas leituras de DadosVeiculoMDFe: %.1f ms\n",
                bench::Isql(banco.params.database, veiculoSql) * 1000);
    std::printf("isql-fb, a leitura de NomeCondutorMDFe: %.1f ms\n",
                bench::Isql(banco.params.database, condutorSql) * 1000);
    // The text comes from the same library as the timed check, so the two stay in step. isql-fb
    // has no bind parameters, so the named marks become literals, at every place they occur.
    QString pendenciaSql = transport::SqlPendenciasVinculoCIOT();
    pendenciaSql.replace(QStringLiteral(":NUMERO"), QStringLiteral("200001"))
        .replace(QStringLiteral(":SERIE"), QStringLiteral("1"));
    // isql-fb needs the closing semicolon to run the statement. Only the query is timed here,
    // without the locking that the figure above includes.
    std::printf("isql-fb, a consulta de ConferirPendenciasVinculoCIOT: %.1f ms\n",
                bench::Isql(banco.params.database, pendenciaSql + QStringLiteral(";\n")) * 1000);
    return 0;
}
