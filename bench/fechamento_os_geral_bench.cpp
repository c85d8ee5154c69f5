// Closing a general service order of 100 product lines and 12 installments, and reopening it,
// beside the same statements run as one isql-fb script in the same run (plain timings, median
// of the rounds given as the first argument, default 5). Goal: each under 1 s.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "serviceorders/general/store/fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/store/retorno_os_geral_firedac.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

using platform::base::Currency;
using namespace serviceorders;

constexpr int kLinhas = 100;
constexpr int kParcelas = 12;

Currency C(int v) {
    return Currency::FromInt(v);
}

TRascunhoOSGeral Ordem() {
    TRascunhoOSGeral o = NovoRascunhoOSGeral(46000.5);
    o.Cliente = 1;
    o.Atendente = 1;
    o.Tecnico = 1;
    o.APrazo = QStringLiteral("S");
    for (int i = 1; i <= kLinhas; ++i) {
        TProdutoOSGeral p;
        p.Codigo = i;
        p.Quantidade = C(1);
        p.ValorUnitario = C(12);
        p.TipoDesconto = QStringLiteral("P");
        o.Produtos.append(p);
    }
    for (int i = 1; i <= kParcelas; ++i) {
        TDuplicataOSGeral d;
        d.AVista = QStringLiteral("N");
        d.Agrupa = QStringLiteral("N");
        d.Situacao = QStringLiteral("A");
        d.Vencimento = 46030 + i;
        d.Valor = C(100);
        o.Duplicatas.append(d);
    }
    return o;
}

// The closing's and the reopening's writes for order `ordem` as one script.
QString Script(int ordem) {
    QStringList s{QStringLiteral("set names ISO8859_1;")};
    for (int i = 1; i <= kParcelas; ++i)
        s << QStringLiteral(
                 "insert into TBCONTAR (REC_IDCLIENTE, REC_SITUACAO, REC_HISTORICO, "
                 "REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_ORIGEM_MODULO, "
                 "REC_ORIGEM_MODULO_ID) values (1, 'A', 'REF. OS N: %1, PARC. %2  - CLIENTE', "
                 "'OS%1', current_date, current_date + %2, 100, 'OSGERAL', '%1');")
                 .arg(ordem)
                 .arg(i);
    s << QStringLiteral("update TB_OSGERAL_COBRANCA set ID_RECEBER = 1 where ID_OSGERAL = %1;")
             .arg(ordem);
    for (int i = 1; i <= kLinhas; ++i)
        s << QStringLiteral(
                 "select PROD_TERCEIROS from TBPRODUTO where PROD_IDPRODUTO = %1 with "
                 "lock;")
                 .arg(i)
          << QStringLiteral(
                 "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                 "EST_QUANTIDADE, EST_TIPO, EST_DTLANCAMENTO, EST_OBSERVACAO) values (%1, 2, "
                 "current_date, 1, 'S', current_timestamp, 'SAIDA POR OS:%2');")
                 .arg(i)
                 .arg(ordem);
    s << QStringLiteral("update TB_OSGERAL set SITUACAO = 'F' where ID_OSGERAL = %1;").arg(ordem);
    s << QStringLiteral(
             "delete from TBCONTAR where REC_ORIGEM_MODULO = 'OSGERAL' and "
             "REC_ORIGEM_MODULO_ID = '%1';")
             .arg(ordem);
    for (int i = 1; i <= kLinhas; ++i)
        s << QStringLiteral(
                 "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                 "EST_QUANTIDADE, EST_TIPO, EST_DTLANCAMENTO, EST_OBSERVACAO) values (%1, 1, "
                 "current_date, 1, 'E', current_timestamp, 'RETORNO POR OS:%2');")
                 .arg(i)
                 .arg(ordem);
    s << QStringLiteral("update TB_OSGERAL set SITUACAO = 'A' where ID_OSGERAL = %1;").arg(ordem)
      << QStringLiteral("rollback;");
    return s.join('\n');
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bench::BancoNovo banco(QStringLiteral("os.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
            "(1, 'CLIENTE', 'L')");
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_VENDESEMESTOQUE) values "
            "(1, 'N') matching (EMP_IDEMPRESA)");
        for (int i = 1; i <= kLinhas; ++i)
            c.ExecSQL(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TERCEIROS, "
                "PROD_QTENTRADAS, PROD_QTSAIDAS) values (?, ?, 'N', 1000000, 0)",
                {i, QStringLiteral("PRODUTO %1").arg(i)});
    }
    const int ordem = TRepositorioInclusaoOSGeralFireDAC().Incluir(Ordem(), false);
    TParametrosFechamentoOSGeral p;
    p.Ordem = ordem;
    p.Natureza = 1;
    p.Usuario = QStringLiteral("BENCH");
    p.Terminal = QStringLiteral("BENCH");
    std::vector<double> fechar, reabrir, isql;
    QElapsedTimer t;
    for (int r = 0; r < rodadas; ++r) {
        t.restart();
        TFechamentoOSGeralFireDAC().Fechar(p);
        fechar.push_back(bench::Ms(t));
        t.restart();
        RetornarOSGeral(framework::kDefinicaoConexao, ordem, QStringLiteral("BENCH"),
                        QStringLiteral("BENCH"));
        reabrir.push_back(bench::Ms(t));
    }
    const QString arquivo = banco.pasta.filePath(QStringLiteral("os.sql"));
    {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(Script(ordem).toUtf8());
    }
    for (int r = 0; r < rodadas; ++r) {
        platform::db::ClearConnectionPool();
        t.restart();
        QProcess proc;
        proc.start(QStringLiteral("isql-fb"),
                   {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                    banco.params.database, QStringLiteral("-i"), arquivo});
        proc.waitForFinished(-1);
        isql.push_back(bench::Ms(t));
    }
    std::printf("closing of %d lines and %d installments: %.1f ms (goal < 1000)\n", kLinhas,
                kParcelas, bench::Mediana(fechar));
    std::printf("reopening: %.1f ms (goal < 1000)\n", bench::Mediana(reabrir));
    std::printf("the same statements as one isql-fb script (process start included): %.1f ms\n",
                bench::Mediana(isql));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
