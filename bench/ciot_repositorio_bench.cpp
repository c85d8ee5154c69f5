// The CIOT operation storage on a database with 100,000 customers and 100,000 carrier
// vehicles: the save and the reading of an operation with three implements, two drivers and 20
// documents (goal under 100 ms per save), and the payee-contact and RNTRC lookups (goal under
// 50 ms each); beside them, in the same run, the same statements through isql-fb.
#include "bench/medicao_banco.h"
#include "platform/db/database_admin.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using bench::Mediana;

// The same name goes to the new database and to the repository, which is how the repository
// reaches this benchmark's data.
const QString kDefinicao = QStringLiteral("CIOTBench");

// Builds the draft that is saved and read back. It carries no Id; main copies in the one returned
// by the first save.
transport::TRascunhoCIOT Operacao() {
    transport::TRascunhoCIOT r;
    r.Configuracao = 1;
    r.Modalidade = transport::kModalidadeLotacaoCIOT;
    r.DocumentoContratante = "11444777000161";
    r.DocumentoContratado = "11222333000181";
    r.DocumentoFavorecido = "11222333000181";
    r.RNTRC = "12345678";
    r.Placa = "ABC1D23";
    r.Eixos = 3;
    r.MeioPagamento = "CONTA CORRENTE";
    // The result of Parse is dereferenced at once, so the text must remain a valid amount.
    r.Frete = *platform::base::Currency::Parse("1500");
    r.ValorPagamento = r.Frete;
    r.ValePedagio = *platform::base::Currency::Parse("80");
    r.Implementos = {{0, "DEF4G56", "SP", "", "", 2},
                     {0, "GHI7J89", "SP", "", "", 2},
                     {0, "JKL0M12", "SP", "", "", 3}};
    r.Motoristas = {{"52998224725", "Ana", "1"}, {"11144477735", "Bruno", "2"}};
    for (int i = 0; i < 20; ++i) {
        // The 27 fixed characters and the index padded to 17 digits make 44, the length of an NF-e
        // access key, and give each of the 20 documents a different key.
        r.Documentos.append(
            {"NFE",
             QStringLiteral("352701112223330001815500100%1").arg(i, 17, 10, QChar('0')),
             {},
             {}});
    }
    return r;
}

// Times each call of f and returns the median in milliseconds. The lambdas may change captured
// state between rounds, as the save does with its revision.
template <class F>
double MedianaMs(int rodadas, F&& f) {
    std::vector<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        const auto t = bench::Relogio::now();
        f();
        tempos.push_back(bench::Segundos(t) * 1000);
    }
    return Mediana(tempos);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("ciot.fdb"), kDefinicao);
    {
        platform::db::Connection c(banco.params);
        // Configuration 1 is the one that the draft from Operacao refers to.
        c.ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values (1, "
            "1, 'ANTT', 'H', 'S')");
        // One statement inserts 100,000 customers and vehicles plus 1,000 carriers, one for every
        // 100 vehicles. The carrier goes in when i is a multiple of 100, before the vehicles that
        // point to it. The last pass, i = 99999, stores customer document 00099999.0001-99, plate
        // AAJ9999 and carrier 1000; that carrier's document, 00000000099981, was written at i =
        // 99900. The lookups below search for these values, so a change in the formulas must be
        // carried over to them.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 0; begin\n"
                              "  while (i < 100000) do begin\n"
                              "    insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                              "CLI_CNPJCPF, CLI_SITUACAO, CLI_ENDERECO)\n"
                              "      values (:i + 1, 'CLIENTE ' || :i, lpad(:i, 8, '0') || "
                              "'.0001-' || lpad(mod(:i, 100), 2, '0'), 'L', 'RUA');\n"
                              "    if (mod(i, 100) = 0) then insert into TBTRANSPORTADORA "
                              "(TRA_IDTRANSPORTADORA, TRA_CNPJCPF) values (:i / 100 + 1, "
                              "lpad(:i / 100, 12, '0') || '81');\n"
                              "    insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, "
                              "TCAR_RNTC) values ('AA' || ascii_char(65 + :i / 10000) || "
                              "lpad(mod(:i, 10000), 4, '0'), :i / 100 + 1, "
                              "lpad(:i, 8, '0'));\n"
                              "    i = i + 1;\n"
                              "  end\n"
                              "end"));
    }
    transport::TRepositorioCIOT repositorio(kDefinicao);
    transport::TRascunhoCIOT r = Operacao();
    // The first save is untimed. Its Id and revision are copied into the draft so that the timed
    // saves go to this same operation instead of starting from a draft without an Id.
    const transport::TRascunhoCIOTGravado g = repositorio.Gravar(r, 1);
    r.Id = g.Id;
    r.Revisao = g.Revisao;
    // The weight grows by 1 in each round, so every save has a changed value to store. The
    // returned revision feeds the next save, which would otherwise carry an outdated one.
    const double gravar = MedianaMs(20, [&] {
        r.Peso = r.Peso + platform::base::Currency::FromInt(1);
        r.Revisao = repositorio.Gravar(r, 1).Revisao;
    });
    const double buscar = MedianaMs(20, [&] { repositorio.Buscar(r.Id); });
    // A customer and a vehicle near the end of the tables.
    const double contato = MedianaMs(
        20, [&] { repositorio.BuscarContatoFavorecido(QStringLiteral("00099999000199")); });
    // The plate is given with a hyphen though it is stored without one, so the lookup has to match
    // the two forms.
    const double rntrc = MedianaMs(20, [&] {
        repositorio.BuscarRNTRCContratado(QStringLiteral("00000000099981"),
                                          QStringLiteral("AAJ-9999"));
    });
    std::printf("Gravar (3 implementos, 2 motoristas, 20 documentos): %.1f ms (meta < 100)\n",
                gravar);
    std::printf("Buscar: %.1f ms\n", buscar);
    std::printf("BuscarContatoFavorecido em 100.000 clientes: %.1f ms (meta < 50)\n", contato);
    std::printf("BuscarRNTRCContratado em 100.000 veiculos: %.1f ms (meta < 50)\n", rntrc);
    // Lets go of the pooled connections before isql-fb opens the same database.
    platform::db::ClearConnectionPool();
    // One run of all three statements together, including the opening of the database. They cover
    // the two lookups and a count of the operation's TBCIOT_PARTE rows; the save has no
    // counterpart here. "first 2" is enough to tell a single match from several.
    const double isql = bench::Isql(
        banco.params.database,
        QStringLiteral(
            "set names ISO8859_1;\n"
            "select first 2 CLI_IDCLIENTE from TBCLIENTE where CLI_SITUACAO = 'L' and "
            "upper(replace(replace(replace(trim(CLI_CNPJCPF), '.', ''), '-', ''), '/', '')) = "
            "'00099999000199';\n"
            "select first 2 trim(V.TCAR_RNTC) from TBTRANSPCARRO V join TBTRANSPORTADORA T on "
            "T.TRA_IDTRANSPORTADORA = V.TCAR_IDTRANSPORTADORA where upper(replace(trim("
            "V.TCAR_PLACA), '-', '')) = 'AAJ9999' and upper(replace(replace(replace(trim("
            "T.TRA_CNPJCPF), '.', ''), '-', ''), '/', '')) = '00000000099981';\n"
            "select count(*) from TBCIOT_PARTE where ID_OPERACAO = %1;\n")
            .arg(r.Id));
    std::printf("as mesmas consultas pelo isql-fb (com a abertura do banco): %.1f ms\n",
                isql * 1000);
    return 0;
}
