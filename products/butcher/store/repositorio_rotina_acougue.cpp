#include "products/butcher/store/repositorio_rotina_acougue.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/production/store/movimento_documento.h"

namespace products {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_rotina;

namespace {

QVariant DataOuNula(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

QDateTime DataHora(const platform::db::Field& f) {
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

void VerificarRotinaAberta(platform::db::Connection& c, int Codigo, const QString& Mensagem) {
    Query q(c);
    q.Open(
        "select DT_FECHAMENTO from TB_PRODUTO_DESMEMBRAVEL where ID_PRODUTO_DESMEMBRAVEL = "
        ":Codigo with lock",
        {Codigo});
    const bool aberta = !q.Eof() && q.Fields(0).IsNull();
    q.Close();
    if (!aberta)
        throw DbError(Mensagem);
}

// The steps in one transaction; the commit through the guard of saves and deletions.
template <class F>
void ExecutarGravacao(const QString& Definicao, const std::function<void()>& AntesDeConfirmar,
                      F&& Passos) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        conexao->Open();
        tx.Start();
        Passos(*conexao);
        if (AntesDeConfirmar)
            AntesDeConfirmar();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    try {
        tx.Commit();
    } catch (const std::exception& e) {
        throw EGravacaoRotinaIndeterminada(kIndeterminada + QStringLiteral("\n") +
                                           platform::db::ErrorText(e));
    }
}

}  // namespace

int TRepositorioRotinaAcougue::Gravar(const TRotinaAcougue& Original, const TRotinaAcougue& r) {
    const Currency unitario = CustoUnitarioRotina(r.CustoTotal, r.PesoTotal);
    const Currency perda = PerdaRotina(r);
    int codigo = r.Codigo;
    ExecutarGravacao(FDefinicao, FAntesDeConfirmar, [&](platform::db::Connection& c) {
        if (codigo != 0) {
            VerificarRotinaAberta(c, codigo, kAberta);
            // Only when the stored header is still the one read; the registration date stays.
            const int linhas = c.ExecSQL(
                "update TB_PRODUTO_DESMEMBRAVEL set DT_FABRICACAO = :Execucao, ID_PRODUTO = "
                ":Produto, QUANT_PERCA = :Perda, QUANT_TOTAL = :Peso, CUSTO_TOTAL = :Custo, "
                "CUSTO_UNIT = :Unitario where ID_PRODUTO_DESMEMBRAVEL = :Codigo and DT_FABRICACAO "
                "is not distinct from :ExecucaoAnterior and ID_PRODUTO = :ProdutoAnterior and "
                "QUANT_TOTAL = :PesoAnterior and CUSTO_TOTAL = :CustoAnterior",
                {DataOuNula(r.Execucao), r.Produto, QVariant::fromValue(perda),
                 QVariant::fromValue(r.PesoTotal), QVariant::fromValue(r.CustoTotal),
                 QVariant::fromValue(unitario), codigo, DataOuNula(Original.Execucao),
                 Original.Produto, QVariant::fromValue(Original.PesoTotal),
                 QVariant::fromValue(Original.CustoTotal)});
            if (linhas != 1)
                throw DbError(kAlterada);
            bool iguais = c.ExecScalar(
                               "select count(*) from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
                               "ID_PRODUTO_DESMEMBRAVEL = :Codigo",
                               {codigo})
                              .toInt() == Original.Cortes.size();
            for (const TCorteRotinaAcougue& corte : Original.Cortes) {
                if (!iguais)
                    break;
                iguais = c.ExecScalar(
                              "select count(*) from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
                              "ID_PRODUTO_DESMEMBRAVEL = :Codigo and ID_PRODUTO = :Produto and "
                              "QUANTIDADE = :Quantidade",
                              {codigo, corte.Produto, QVariant::fromValue(corte.Quantidade)})
                             .toInt() == 1;
            }
            if (!iguais)
                throw DbError(kCortesAlterados);
            c.ExecSQL(
                "delete from TB_PRODUTO_DESMEMBRAVEL_ITEM where ID_PRODUTO_DESMEMBRAVEL = :Codigo",
                {codigo});
        } else {
            // The highest number plus one: a second workstation saving at the same moment
            // meets this one's key and is refused at once (nowait).
            codigo = c.ExecScalar(
                          "select coalesce(max(ID_PRODUTO_DESMEMBRAVEL), 0) + 1 from "
                          "TB_PRODUTO_DESMEMBRAVEL")
                         .toInt();
            c.ExecSQL(
                "insert into TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, "
                "DT_FABRICACAO, ID_PRODUTO, QUANT_PRODUZIDA, QUANT_PERCA, QUANT_TOTAL, "
                "CUSTO_TOTAL, CUSTO_UNIT) values (:Codigo, :Cadastro, :Execucao, :Produto, 1, "
                ":Perda, :Peso, :Custo, :Unitario)",
                {codigo, r.Cadastro, DataOuNula(r.Execucao), r.Produto, QVariant::fromValue(perda),
                 QVariant::fromValue(r.PesoTotal), QVariant::fromValue(r.CustoTotal),
                 QVariant::fromValue(unitario)});
        }
        for (const TCorteRotinaAcougue& corte : r.Cortes) {
            VerificarFracionamento(c, corte.Produto, corte.Quantidade);
            c.ExecSQL(
                "insert into TB_PRODUTO_DESMEMBRAVEL_ITEM (ID_PRODUTO_DESMEMBRAVEL, ID_PRODUTO, "
                "QUANTIDADE) values (:Codigo, :Produto, :Quantidade)",
                {codigo, corte.Produto, QVariant::fromValue(corte.Quantidade)});
        }
    });
    return codigo;
}

void TRepositorioRotinaAcougue::Excluir(int Codigo) {
    ExecutarGravacao(FDefinicao, FAntesDeConfirmar, [&](platform::db::Connection& c) {
        VerificarRotinaAberta(c, Codigo, kAberta);
        c.ExecSQL("delete from TB_PRODUTO_DESMEMBRAVEL where ID_PRODUTO_DESMEMBRAVEL = :Codigo",
                  {Codigo});
    });
}

void TRepositorioRotinaAcougue::Processar(int Codigo, bool AtualizarCusto, const QString& Usuario,
                                          const QString& Terminal) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        conexao->Open();
        tx.Start();
        auto& c = *conexao;
        Query q(c);
        q.Open(
            "select ID_PRODUTO, QUANT_TOTAL, DT_FECHAMENTO from TB_PRODUTO_DESMEMBRAVEL where "
            "ID_PRODUTO_DESMEMBRAVEL = :Codigo with lock",
            {Codigo});
        if (q.Eof() || !q.Fields(2).IsNull())
            throw DbError(kAbertaFechamento);
        const int produto = q.Fields(0).AsInteger();
        const Currency peso = q.Fields(1).AsCurrency();
        q.Close();
        LancarEstoqueDocumento(c, produto, 93, peso, Usuario, Terminal,
                               QStringLiteral("SAIDA PARA DESMEMBRAMENTO"), false);
        q.Open(
            "select ID_PRODUTO, QUANTIDADE from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
            "ID_PRODUTO_DESMEMBRAVEL = :Codigo order by ID_PRODUTO",
            {Codigo});
        QVector<TCorteRotinaAcougue> cortes;
        while (!q.Eof()) {
            cortes.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
            q.Next();
        }
        q.Close();
        for (const TCorteRotinaAcougue& corte : cortes)
            LancarEstoqueDocumento(c, corte.Produto, 92, corte.Quantidade, Usuario, Terminal,
                                   QStringLiteral("ENTRADA DE DESMEMBRAMENTO"), false);
        if (AtualizarCusto) {
            q.Open(
                "select ID_PRODUTO, VLR_CUSTO_UNITARIO from PR_RECEITA_PRODUTO_DESMEMBRAVEL("
                ":Codigo)",
                {Codigo});
            QVector<TCorteRotinaAcougue> custos;
            while (!q.Eof()) {
                custos.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
                q.Next();
            }
            q.Close();
            // Every product change is marked for synchronisation with its change time.
            for (const TCorteRotinaAcougue& custo : custos)
                c.ExecSQL(
                    "update TBPRODUTO set PROD_VLRCOMPRA = :Custo, PROD_SINCRONIZADO = 'N', "
                    "PROD_DTALTERACAO = current_timestamp where PROD_IDPRODUTO = :Produto",
                    {QVariant::fromValue(custo.Quantidade), custo.Produto});
        }
        if (c.ExecSQL("update TB_PRODUTO_DESMEMBRAVEL set DT_FECHAMENTO = current_date where "
                      "ID_PRODUTO_DESMEMBRAVEL = :Codigo and DT_FECHAMENTO is null",
                      {Codigo}) != 1)
            throw DbError(kFechamentoNaoRegistrado);
        if (FAntesDeConfirmar)
            FAntesDeConfirmar();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    tx.Commit();
}

std::unique_ptr<IRepositorioRotinaAcougue> CriarRepositorioRotinaAcougue(const QString& Definicao) {
    return std::make_unique<TRepositorioRotinaAcougue>(Definicao);
}

void ExcluirRotinaAcougue(int Codigo, const QString& Definicao) {
    TRepositorioRotinaAcougue(Definicao).Excluir(Codigo);
}

void ProcessarRotinaAcougue(int Codigo, bool AtualizarCusto, const QString& Usuario,
                            const QString& Terminal, const QString& Definicao) {
    TRepositorioRotinaAcougue(Definicao).Processar(Codigo, AtualizarCusto, Usuario, Terminal);
}

TRotinaAcougue CarregarRotinaAcougue(int Codigo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    TRotinaAcougue r;
    Query q(*conexao);
    q.Open(
        "select ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, DT_FABRICACAO, DT_FECHAMENTO, ID_PRODUTO, "
        "QUANT_TOTAL, CUSTO_TOTAL from TB_PRODUTO_DESMEMBRAVEL where ID_PRODUTO_DESMEMBRAVEL = "
        ":Codigo",
        {Codigo});
    if (q.Eof())
        return r;
    r.Codigo = q.Fields(0).AsInteger();
    r.Cadastro = DataHora(q.Fields(1));
    r.Execucao = DataHora(q.Fields(2));
    r.Fechamento = DataHora(q.Fields(3));
    r.Produto = q.Fields(4).AsInteger();
    r.PesoTotal = q.Fields(5).AsCurrency();
    r.CustoTotal = q.Fields(6).AsCurrency();
    q.Close();
    q.Open(
        "select ID_PRODUTO, QUANTIDADE from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
        "ID_PRODUTO_DESMEMBRAVEL = :Codigo order by ID_PRODUTO",
        {Codigo});
    while (!q.Eof()) {
        r.Cortes.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
        q.Next();
    }
    return r;
}

QVector<TCorteRotinaAcougue> CarregarReceitaDesmembramento(int Produto, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(
        "select ID_PRODUTO, QUANTIDADE from TB_PRODUTO_DESMEMBRAVEL_RECEITA where "
        "ID_PRODUTO_DESMEMBRAVEL_RECEITA = :Produto order by ID_PRODUTO",
        {Produto});
    QVector<TCorteRotinaAcougue> r;
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
        q.Next();
    }
    return r;
}

}  // namespace products
