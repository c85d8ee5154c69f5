// efdcontrib's run without its window on an embedded Firebird database: one month of N
// documents (default 100,000: half outgoing notes, half NFC-e) with 10 items each (1,000,000
// items), 200 products with their PIS/COFINS configurations, 20 customers and an account per
// CFOP. Times the tax recalculation (coupon items, outgoing-note items, the notes' flags) and
// the generation (block 0, block C per group, writing the file) phase by phase, with the
// peak resident memory after each, beside the bare reading of the same item rows in the same
// run. Filling the database is not timed; the database is opened afresh after it.
// usage: efdcontrib_geracao_bench [documents] [--sem-recalculo] [--arquivo FILE]
//        [--copiar-banco FILE] [--banco-preenchido FILE] [--sem-geracao]
// --sem-recalculo generates without the recalculation before it (the rows as filled);
// --sem-geracao stops after the recalculation;
// --arquivo keeps the generated file; --copiar-banco copies the database after the run;
// --banco-preenchido runs on a copy of FILE instead of filling (filling first and keeping
// the filled database there when FILE does not exist), so two builds run on the same rows.
#include <sys/resource.h>

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"
#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"
#include "tools/sped/efdcontrib/store/recalculo_contribuicoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using bench::Executar;
using bench::PicoMB;
using bench::Relogio;
using bench::Segundos;

namespace {

void Preencher(platform::db::Connection& c, int documentos) {
    const int notas = documentos / 2;
    const int cupons = documentos - notas;
    for (const char* s : {
             "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
             "EMP_UF, EMP_CIDADE, EMP_IND_ATIV, EMP_IND_NAT_PJ, EMP_SPEDPC_TIPOESCRITURACAO, "
             "EMP_SPEDPC_SITUACAOESPECIAL, EMP_SPEDPC_INCIDENCTRIBUPERIODO, "
             "EMP_SPEDPC_METODAPROPRCREDCOMUN, EMP_SPEDPC_TIPOCONTRAPURPERIODO, "
             "EMP_SPEDPC_CRITERIOESCRAPURADOT) values (1, 'Mercado Bom Preco Ltda', "
             "'11222333000181', '110042490114', 'SP', 'Sao Paulo', '2', '0', '0', '5', '0', "
             "'0', '0', '0')",
             "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CIDADE, UF) values (1, "
             "'Ana Contadora', '12345678909', '1SP123456', 'Sao Paulo', 'SP')",
             "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
             "'Unidade')",
             "insert into TB_CONTA_CONTABIL (ID_CONTA_CONTABIL, NOME_CONTA, NIVEL, TIPO_CONTA, "
             "CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, DATA_ALTERACAO) values (1, 'Vendas', 4, "
             "'A', '04', '3.1.01.001', '2025-01-02')",
             "insert into TB_CONTA_CONTABIL (ID_CONTA_CONTABIL, NOME_CONTA, NIVEL, TIPO_CONTA, "
             "CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, DATA_ALTERACAO) values (2, 'Vendas fora', "
             "4, 'A', '04', '3.1.01.002', '2025-01-02')",
             "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
             "ID_CONTA_CONTABIL) values (5102, 'Venda', 'S', 1)",
             "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
             "ID_CONTA_CONTABIL) values (6102, 'Venda fora', 'S', 2)",
             "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, "
             "1.65)",
             "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, "
             "7.6)",
         }) {
        c.ExecSQL(QString::fromLatin1(s));
    }
    Executar(
        c, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 200) do begin "
                          "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, "
                          "PROD_IDUNIDADE, PROD_IDCSTA, PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, "
                          "PROD_TIPOITEM, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values (:i, "
                          "'Produto ' || :i, '1006.30.21', 'UN', 0, '00', 100, 18, '00', "
                          "iif(mod(:i, 2) = 0, 5102, 6102), 1, 1); i = i + 1; end end"));
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= 20) do begin "
                    "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, "
                    "CLI_CNPJCPF, CLI_ENDUF, CLI_ENDCIDADE) values (:i, 'Cliente ' || :i, 'F', "
                    "'12345678909', 'SP', 'Campinas'); i = i + 1; end end"));
    Executar(c, QStringLiteral(
                    "execute block as declare n integer = 1; declare i integer; declare d "
                    "timestamp; begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to "
                    "timestamp '2026-03-01 10:00:00'); insert into TBNFSAIDA (NFS_IDNFSAIDA, "
                    "NFS_SERIE, NFS_TIPO, NFS_SITUACAO, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, "
                    "NFS_DTEMISSAO, NFS_VLRPRODUTO, NFS_VLRNOTAFISCAL) values (:n, 1, 'S', 'E', "
                    "'55', mod(:n, 20) + 1, :d, 1000, 1000); i = 1; while (i <= 10) do begin "
                    "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                    "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
                    "NFSI_IDCFOP, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, "
                    "NFSI_VLRICMS) values (:n, 1, :i, mod(:n * 10 + :i, 200) + 1, 'UN', 2.5, "
                    "100, iif(mod(:i, 2) = 0, 5102, 6102), 0, '00', 18, 100, 18); i = i + 1; "
                    "end n = n + 1; end end")
                    .arg(notas));
    Executar(c, QStringLiteral(
                    "execute block as declare n integer = 1; declare i integer; declare d "
                    "timestamp; begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to "
                    "timestamp '2026-03-01 08:00:00'); insert into TBCUPOMFISCAL "
                    "(CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, DFE_NUMERO, "
                    "DFE_SERIE, DFE_CHAVE) values (:n, :d, 'N', 65, :n, 1, "
                    "'3526031122233300018165001' || lpad(:n, 9, '0') || '1' || lpad(:n, 8, "
                    "'0') || '0'); i = 1; while (i <= 10) do begin insert into "
                    "TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
                    "CFI_IDUNIDADE, CFOP, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                    "CFI_CANCELADO) values (:n, :i, mod(:n + :i, 200) + 1, 'UN', 5102, 1, 10, "
                    "10, 'N'); i = i + 1; end n = n + 1; end end")
                    .arg(cupons));
}

// The bare reading of the item rows the run reads: every row fetched and discarded.
double LeituraCrua(platform::db::Connection& c) {
    const auto inicio = Relogio::now();
    c.StartTransaction();
    for (const char* sql : {"select * from TBNFSAIDA", "select * from TBNFSAIDAITEM",
                            "select * from TBCUPOMFISCAL", "select * from TBCUPOMFISCALITEM"}) {
        platform::db::Query q(c);
        q.Open(QString::fromLatin1(sql));
        const int campos = q.FieldCount();
        for (; !q.Eof(); q.Next()) {
            for (int f = 0; f < campos; ++f) {
                (void)q.Fields(f).Value();
            }
        }
        q.Close();
    }
    c.Commit();
    return Segundos(inicio);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int documentos = 100000;
    bool recalcular = true;
    bool gerar = true;
    QString arquivo;
    QString copiaBanco;
    QString preenchido;
    for (int a = 1; a < argc; ++a) {
        const QString arg = QString::fromLocal8Bit(argv[a]);
        if (arg == QLatin1String("--sem-recalculo")) {
            recalcular = false;
        } else if (arg == QLatin1String("--sem-geracao")) {
            gerar = false;
        } else if (arg == QLatin1String("--arquivo") && a + 1 < argc) {
            arquivo = QString::fromLocal8Bit(argv[++a]);
        } else if (arg == QLatin1String("--copiar-banco") && a + 1 < argc) {
            copiaBanco = QString::fromLocal8Bit(argv[++a]);
        } else if (arg == QLatin1String("--banco-preenchido") && a + 1 < argc) {
            preenchido = QString::fromLocal8Bit(argv[++a]);
        } else {
            documentos = arg.toInt();
        }
    }
    testsupport::BancoTeste banco;
    platform::db::Connection c(banco.Params());
    {
        if (!preenchido.isEmpty() && QFile::exists(preenchido)) {
            c.Close();
            platform::db::ClearConnectionPool();
            QFile::remove(banco.Params().database);
            if (!QFile::copy(preenchido, banco.Params().database)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(preenchido));
                return 1;
            }
            std::printf("fixture: copy of %s\n", qPrintable(preenchido));
        } else {
            const auto inicio = Relogio::now();
            Preencher(c, documentos);
            std::printf("fixture: %d documents, %d items (%.1f s, not timed)\n", documentos,
                        documentos * 10, Segundos(inicio));
            // The run starts on a database opened afresh, as the program's would: the engine
            // state a million inserts leave in the filling attachment slows its next readings.
            c.Close();
            platform::db::ClearConnectionPool();
            if (!preenchido.isEmpty()) {
                QFile::copy(banco.Params().database, preenchido);
            }
        }
        std::printf("bare reading of the same tables: %.2f s\n", LeituraCrua(c));
    }
    QTemporaryDir pasta;
    tools::efdcontrib::OpcoesContribuicoes o;
    o.dataInicial = QDate(2026, 3, 1);
    o.dataFinal = QDate(2026, 3, 31);
    o.arquivo = arquivo.isEmpty() ? pasta.filePath(QStringLiteral("SPEDPISCOFINS.TXT"))
                                  : QFileInfo(arquivo).absoluteFilePath();
    o.nfs = o.nfce = true;

    // The recalculation, routine by routine.
    if (recalcular) {
        tools::efdcontrib::TRecalculoContribuicoes r(c, o.dataInicial, o.dataFinal);
        auto marco = Relogio::now();
        const auto inicio = marco;
        r.RecalcularImpostosCupons();
        std::printf("recalculation: coupon items   %6.2f s, peak RSS %ld MB\n", Segundos(marco),
                    PicoMB());
        marco = Relogio::now();
        r.RecalcularImpostosNFSaida();
        std::printf("recalculation: note items     %6.2f s, peak RSS %ld MB\n", Segundos(marco),
                    PicoMB());
        marco = Relogio::now();
        r.MarcarNotasContribuicoes(false, true);
        std::printf("recalculation: notes' flags   %6.2f s, peak RSS %ld MB\n", Segundos(marco),
                    PicoMB());
        std::printf("recalculation: whole          %6.2f s (goal 60 s)\n", Segundos(inicio));
    }
    const auto copiar = [&] {
        if (!copiaBanco.isEmpty()) {
            c.Close();
            QFile::remove(copiaBanco);
            QFile::copy(banco.Params().database, copiaBanco);
        }
    };
    if (!gerar) {
        copiar();
        return 0;
    }

    // The generation, phase by phase (each general progress report closes the one before).
    tools::sped::efdcontrib::TFxSPEDPisCofins fx;
    fx.SetRelogio([] { return QDate(2026, 12, 1); });
    tools::efdcontrib::TGeracaoContribuicoes g(c, fx);
    QString fase = QStringLiteral("start");
    auto marco = Relogio::now();
    const auto inicio = marco;
    g.SetProgressoGeral([&](const QString& texto, int, int) {
        if (texto == fase) {
            return;
        }
        std::printf("  %-70s %6.2f s, peak RSS %ld MB\n", fase.toUtf8().constData(),
                    Segundos(marco), PicoMB());
        fase = texto;
        marco = Relogio::now();
    });
    g.Gerar(o);
    std::printf("  %-70s %6.2f s, peak RSS %ld MB\n", fase.toUtf8().constData(), Segundos(marco),
                PicoMB());
    std::printf("generation: whole %.2f s (goal 30 s), %.1f MB file, peak RSS %ld MB\n",
                Segundos(inicio), QFileInfo(o.arquivo).size() / 1048576.0, PicoMB());
    copiar();
    return 0;
}
