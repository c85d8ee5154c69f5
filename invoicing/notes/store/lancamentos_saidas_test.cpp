// The outgoing notes' fiscal entries of the bookkeeping check, read from the database procedure
// on a real database: emitted outgoing notes of the period only, lines added up per note, CFOP
// and rate, the exempt and other values, and the services' ISS values.
#include <gtest/gtest.h>

#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/query.h"

namespace invoicing {
namespace {

TEST(LancamentosSaidas, EmittedNotesOfThePeriodByCFOPAndRate) {
    teste::BancoNotas b;
    // Note 1 (emitted, on credit, exit day 03/05): two 5102 lines at 18 %, one exempt 5102 line
    // and a 6102 line at 12 %. Note 2 is open, note 3 emitted out of the period, note 4 an
    // entry issued by the company, note 5 emitted with a service only.
    const char* notas[] = {
        "(1, 1, 'E', 'S', '55', 'S', '2026-05-02 10:00', '2026-05-03')",
        "(1, 2, 'A', 'S', '55', 'N', '2026-05-02 10:00', null)",
        "(1, 3, 'E', 'S', '55', 'N', '2026-06-02 10:00', null)",
        "(1, 4, 'E', 'E', '55', 'N', '2026-05-02 10:00', null)",
        "(1, 5, 'E', 'S', '01', 'N', '2026-05-31 23:00', null)",
    };
    for (const char* n : notas)
        b.Exec(QStringLiteral("insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, "
                              "NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_APRAZO, NFS_DTEMISSAO, "
                              "NFS_DTSAIDA) values ") +
               QString::fromLatin1(n));
    // (note, item, CFOP, CST, rate, total, freight, base, ICMS, ST)
    const char* itens[] = {
        "(1, 1, 5102, '00', 18, 100, 10, 110, 19.8, 0)",
        "(1, 2, 5102, '00', 18, 50, 0, 50, 9, 5)",
        "(1, 3, 5102, '40', 0, 30, 0, 0, 0, 0)",
        "(1, 4, 6102, '20', 12, 200, 0, 150, 18, 0)",
        "(2, 1, 5102, '00', 18, 999, 0, 999, 1, 0)",
        "(3, 1, 5102, '00', 18, 999, 0, 999, 1, 0)",
        "(4, 1, 1202, '00', 18, 999, 0, 999, 1, 0)",
    };
    for (const char* i : itens)
        b.Exec(QStringLiteral("insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, "
                              "NFSI_IDNFSAIDAITEM, NFSI_IDCFOP, NFSI_IDCSTB, NFSI_VLRALIQUOTA, "
                              "NFSI_VLRTOTAL, NFSI_FRETE, NFSI_VLRBASEICMS, NFSI_VLRICMS, "
                              "NFSI_ST_VLRICMS) values (1, ") +
               QString::fromLatin1(i + 1));
    b.Exec(
        "insert into TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO, "
        "NFSS_VLTOTAL, NFSS_ISSQN_VLBC, NFSS_ISSQN_VLIMPOSTO) values (1, 5, 1, 300, 200, 10)");
    const auto linhas = [&b](const char* servico) {
        platform::db::Connection c(b.Params());
        platform::db::Query q(c);
        q.Open(QStringLiteral("select L.* from PR_LANCAMENTOS_SAIDAS('2026-05-01', '2026-05-31', "
                              ":S) L order by L.DT_REFERENCIA, L.ID_NF, L.CFOP, L.ALIQUOTA"),
               {QString::fromLatin1(servico)});
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (const char* f : {"ID_NF", "DT_REFERENCIA", "A_PRAZO", "SERIE", "TIPO_DOCUMENTO",
                                  "CFOP", "ESPECIE", "ALIQUOTA", "VL_CONTABIL", "VL_ICMS_BC",
                                  "VL_ICMS_IMPOSTO", "VL_ISENTAS", "VL_ST", "VL_OUTRAS"})
                campos << q.FieldByName(QString::fromLatin1(f)).AsString().trimmed();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    };
    const QStringList icms = linhas("N");
    ASSERT_EQ(icms.size(), 3) << icms.join('\n').toStdString();
    EXPECT_EQ(icms.value(0).section('|', 0, 7), "1|03/05/2026|S|1|55|5102|NFE|0");
    EXPECT_TRUE(icms.value(0).endsWith("|30|0|0|30|0|0")) << icms.value(0).toStdString();
    EXPECT_TRUE(icms.value(1).endsWith("|18|165|160|28,8|0|5|5")) << icms.value(1).toStdString();
    EXPECT_TRUE(icms.value(2).endsWith("|6102|NFE|12|200|150|18|0|0|50"))
        << icms.value(2).toStdString();
    const QStringList servicos = linhas("S");
    ASSERT_EQ(servicos.size(), 1);
    EXPECT_EQ(servicos.value(0), "5|31/05/2026|N|1|01||NF|5|300|200|10|0|0|100");
}

}  // namespace
}  // namespace invoicing
