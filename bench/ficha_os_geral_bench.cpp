// Opening the general order editor over 100,000 products of which 5,000 services (catalogues
// loaded, tables filled) and its catalogue reload, beside the same selects through isql-fb in
// the same run (plain timings, median of the rounds given as the first argument, default 5).
// Goal: each under 1 s.
#include "bench/medicao_banco.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kProdutos = 100000;
constexpr int kServicos = 5000;
constexpr int kClientes = 2000;

const char* const kSelects =
    "set names ISO8859_1;\n"
    "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, trim(coalesce("
    "CLI_ENDERECO, '')) || ', ' || trim(coalesce(CLI_ENDNUMERO, '')) from TBCLIENTE order by "
    "CLI_RAZAOSOCIAL;\n"
    "select USU_IDUSUARIO, USU_NOME, USU_APELIDO from TBUSUARIO where USU_ATIVO = 'S' and "
    "USU_TIPO <> 'O' order by USU_NOME;\n"
    "select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by UNI_IDUNIDADE;\n"
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where "
    "PROD_ATIVO = 'S';\n"
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_SERVICO_BUSCA;\n"
    "select CRT_IDCARTAO, CRT_DESCRICAO from TBCARTAO;\n"
    "select BAN_IDBANCO, BAN_APELIDO from TBBANCO order by BAN_DESCRICAO;\n"
    "select TCAR_PLACA from TBTRANSPCARRO;\n"
    "select PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_QUANTPARCELAS, PRC_INTERVALO, "
    "PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA from TBPARCELAMENTO order by PRC_DESCRICAO;\n";

const char* const kRecarga =
    "set names ISO8859_1;\n"
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where "
    "PROD_ATIVO = 'S';\n"
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_SERVICO_BUSCA;\n";

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bench::BancoNovo banco(QStringLiteral("os.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= %1) do begin "
                              "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
                              "PROD_IDSITTRIBUTARIA, PROD_VLRUNITARIO, PROD_IDUNIDADE) values "
                              "(:i, 'PRODUTO ' || :i, 'S', iif(:i <= %2, 'S', 'T'), :i / 100.0, "
                              "'UN'); i = i + 1; end end")
                   .arg(kProdutos)
                   .arg(kServicos));
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= %1) do begin "
                              "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                              "CLI_SITUACAO, CLI_ENDERECO, CLI_ENDNUMERO) values (:i, "
                              "'CLIENTE ' || :i, 'L', 'RUA ' || :i, '10'); i = i + 1; end end")
                   .arg(kClientes));
        for (int u = 1; u <= 20; ++u)
            c.ExecSQL(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (?, ?, ?)",
                {u, QStringLiteral("U%1").arg(u), QStringLiteral("USUARIO %1").arg(u)});
    }
    framework::CriarUsuarioSessao();
    std::vector<double> abrir, recarregar, isqlAbrir, isqlRecarga;
    QElapsedTimer t;
    for (int r = 0; r < rodadas; ++r) {
        serviceorders::TfrmOSGeralCadastro aba;
        aba.resize(1366, 768);
        t.restart();
        aba.Carregar(0);
        abrir.push_back(bench::Ms(t));
        products::IncrementarVersaoCadastroProdutos();
        t.restart();
        aba.AtualizarAoAtivarAba();
        recarregar.push_back(bench::Ms(t));
        if (aba.ProdutosCatalogo.RecordCount() != kProdutos ||
            aba.ServicosCatalogo.RecordCount() != kServicos) {
            std::fprintf(stderr, "catalogues of %d and %d rows\n",
                         aba.ProdutosCatalogo.RecordCount(), aba.ServicosCatalogo.RecordCount());
            return 1;
        }
    }
    platform::db::ClearConnectionPool();
    for (int r = 0; r < rodadas; ++r) {
        isqlAbrir.push_back(bench::Isql(banco.params.database, QString::fromLatin1(kSelects)) *
                            1000);
        isqlRecarga.push_back(bench::Isql(banco.params.database, QString::fromLatin1(kRecarga)) *
                              1000);
    }
    std::printf("editor opened over %d products (%d services): %.1f ms (goal < 1000)\n", kProdutos,
                kServicos, bench::Mediana(abrir));
    std::printf("catalogue reload: %.1f ms (goal < 1000)\n", bench::Mediana(recarregar));
    std::printf(
        "the same selects through isql-fb (process start included): %.1f ms, reload "
        "%.1f ms\n",
        bench::Mediana(isqlAbrir), bench::Mediana(isqlRecarga));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    framework::EncerrarUsuarioSessao();
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
