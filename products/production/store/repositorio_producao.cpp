#include "products/production/store/repositorio_producao.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/production/store/movimento_documento.h"

#include <QDate>

namespace products {

using platform::base::Currency;
using platform::db::DbError;
using namespace mensagens_producao;

namespace {

QVariant DataOuNula(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant Texto(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

void VerificarSituacaoOrdem(platform::db::Connection& c, int Codigo, bool Fechada) {
    platform::db::Query q(c);
    q.Open("select DT_FECHAMENTO from TB_PRODUCAO where ID_PRODUCAO = :Codigo with lock", {Codigo});
    const bool existe = !q.Eof();
    const bool fechada = existe && !q.Fields(0).IsNull();
    q.Close();
    if (!existe || fechada != Fechada)
        throw DbError(kSituacao);
}

template <class F>
void TRepositorioProducao::Executar(F&& Passos) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        conexao->Open();
        tx.Start();
        Passos(*conexao);
        if (FAntesDeConfirmar)
            FAntesDeConfirmar();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    try {
        tx.Commit();
    } catch (const std::exception& e) {
        throw EOperacaoProducaoIndeterminada(kIndeterminada + QStringLiteral("\n") +
                                             platform::db::ErrorText(e));
    }
}

int TRepositorioProducao::Gravar(const TOrdemProducao& Original, const TOrdemProducao& Ordem) {
    int codigo = Ordem.Codigo;
    Executar([&](platform::db::Connection& c) {
        if (codigo != 0) {
            VerificarSituacaoOrdem(c, codigo, false);
            // Only when the stored header is still the one read.
            const int linhas = c.ExecSQL(
                "update TB_PRODUCAO set DT_CADASTRO = :Cadastro, DT_FABRICACAO = :Fabricacao, "
                "ID_PRODUTO = :Produto, QUANT_PRODUZIDA = :Quantidade, OBSERVACAO = :Observacao "
                "where ID_PRODUCAO = :Codigo and DT_CADASTRO = :CadastroAnterior and "
                "DT_FABRICACAO is not distinct from :FabricacaoAnterior and ID_PRODUTO = "
                ":ProdutoAnterior and QUANT_PRODUZIDA = :QuantidadeAnterior and (OBSERVACAO is "
                "not distinct from :ObservacaoAnterior or (OBSERVACAO is null and "
                ":ObservacaoVazia = 1))",
                {Ordem.Cadastro, DataOuNula(Ordem.Fabricacao), Ordem.Produto, Ordem.Quantidade,
                 Texto(Ordem.Observacao), codigo, Original.Cadastro,
                 DataOuNula(Original.Fabricacao), Original.Produto, Original.Quantidade,
                 Original.Observacao, Original.Observacao.isEmpty() ? 1 : 0});
            if (linhas != 1)
                throw DbError(kAlterada);
            // The stored components must still be those read, each exactly once.
            bool iguais = c.ExecScalar(
                               "select count(*) from TB_PRODUCAO_ITEM where ID_PRODUCAO "
                               "= :Codigo",
                               {codigo})
                              .toInt() == Original.Insumos.size();
            for (const TInsumoProducao& i : Original.Insumos) {
                if (!iguais)
                    break;
                iguais = c.ExecScalar(
                              "select count(*) from TB_PRODUCAO_ITEM where ID_PRODUCAO = :Codigo "
                              "and ID_PRODUTO = :Produto and QUANTIDADE = :Quantidade",
                              {codigo, i.Produto, QVariant::fromValue(i.Quantidade)})
                             .toInt() == 1;
            }
            if (!iguais)
                throw DbError(kInsumosAlterados);
            c.ExecSQL("delete from TB_PRODUCAO_ITEM where ID_PRODUCAO = :Codigo", {codigo});
        } else {
            // The highest number plus one: a second workstation saving at the same moment
            // meets this one's key and is refused at once (nowait).
            codigo =
                c.ExecScalar("select coalesce(max(ID_PRODUCAO), 0) + 1 from TB_PRODUCAO").toInt();
            c.ExecSQL(
                "insert into TB_PRODUCAO (ID_PRODUCAO, DT_CADASTRO, DT_FABRICACAO, ID_PRODUTO, "
                "QUANT_PRODUZIDA, OBSERVACAO) values (:Codigo, :Cadastro, :Fabricacao, :Produto, "
                ":Quantidade, :Observacao)",
                {codigo, Ordem.Cadastro, DataOuNula(Ordem.Fabricacao), Ordem.Produto,
                 Ordem.Quantidade, Texto(Ordem.Observacao)});
        }
        for (const TInsumoProducao& i : Ordem.Insumos) {
            VerificarFracionamento(c, i.Produto, i.Quantidade);
            c.ExecSQL(
                "insert into TB_PRODUCAO_ITEM (ID_PRODUCAO, ID_PRODUTO, QUANTIDADE) values "
                "(:Codigo, :Produto, :Quantidade)",
                {codigo, i.Produto, QVariant::fromValue(i.Quantidade)});
        }
    });
    return codigo;
}

void TRepositorioProducao::Processar(int Codigo, bool Retornar, const QString& Usuario,
                                     const QString& Terminal) {
    Executar([&](platform::db::Connection& c) {
        VerificarSituacaoOrdem(c, Codigo, Retornar);
        platform::db::Query q(c);
        q.Open("select ID_PRODUTO, QUANT_PRODUZIDA from TB_PRODUCAO where ID_PRODUCAO = :Codigo",
               {Codigo});
        const int produto = q.Fields(0).AsInteger();
        const Currency quantidade = q.Fields(1).AsCurrency();
        q.Close();
        // Every product row of the order locked in ascending code before any movement.
        q.Open(
            "select PROD_IDPRODUTO from TBPRODUTO where PROD_IDPRODUTO = :Produto or "
            "PROD_IDPRODUTO in (select ID_PRODUTO from TB_PRODUCAO_ITEM where ID_PRODUCAO = "
            ":Codigo) order by PROD_IDPRODUTO with lock",
            {produto, Codigo});
        while (!q.Eof())
            q.Next();
        q.Close();
        bool verificar = false;
        if (!Retornar)
            verificar = c.ExecScalar(
                             "select first 1 EMP_VENDESEMESTOQUE from TBEMPRESA order by "
                             "EMP_IDEMPRESA")
                            .toString() != QLatin1String("S");
        const QString estorno = QStringLiteral("ESTORNO DE PRODUCAO");
        LancarEstoqueDocumento(c, produto, Retornar ? 91 : 90, quantidade, Usuario, Terminal,
                               Retornar ? estorno : QStringLiteral("ENTRADA DE PRODUCAO"), false);
        q.Open(
            "select ID_PRODUTO, QUANTIDADE from TB_PRODUCAO_ITEM where ID_PRODUCAO = :Codigo "
            "order by ID_PRODUTO",
            {Codigo});
        QVector<TInsumoProducao> insumos;
        while (!q.Eof()) {
            insumos.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
            q.Next();
        }
        q.Close();
        for (const TInsumoProducao& i : insumos)
            LancarEstoqueDocumento(
                c, i.Produto, Retornar ? 90 : 91, i.Quantidade, Usuario, Terminal,
                Retornar ? estorno : QStringLiteral("SAIDA PARA PRODUCAO"), verificar);
        c.ExecSQL("update TB_PRODUCAO set DT_FECHAMENTO = :Data where ID_PRODUCAO = :Codigo",
                  {Retornar ? QVariant() : QVariant(QDateTime(QDate::currentDate(), QTime(0, 0))),
                   Codigo});
    });
}

void TRepositorioProducao::Excluir(int Codigo) {
    Executar([&](platform::db::Connection& c) {
        VerificarSituacaoOrdem(c, Codigo, false);
        c.ExecSQL("delete from TB_PRODUCAO where ID_PRODUCAO = :Codigo", {Codigo});
    });
}

std::unique_ptr<IRepositorioProducao> CriarRepositorioProducao(const QString& Definicao) {
    return std::make_unique<TRepositorioProducao>(Definicao);
}

}  // namespace products
