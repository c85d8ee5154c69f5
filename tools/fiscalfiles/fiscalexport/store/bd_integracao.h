#pragma once

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"
#include "tools/fiscalfiles/fiscalexport/core/arquivo_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/origem_dados.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace framework {
class TConfigINI;
}

namespace tools::fiscalexport {

inline const QString kMensagemFalhaConexaoIntegracao =
    QStringLiteral("Não foi possível conectar ao Banco de dados: ");
inline const QString kMensagemLancamentoRecusado = QStringLiteral(
    "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do "
    "Erro: FISCAL_001");

// The database could not be opened: the program ends with this message, before any window.
class EConexaoIntegracao : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The launch check: the first argument (after the program's name) equals the installation's
// launch token exactly, letter case included. A missing argument or an empty token never
// passes.
bool LancamentoAutorizado(const QStringList& argumentos, const QString& token);

// The current row of a query, by column name; an unknown column raises.
class TLinhaConsulta : public ILinhaDados {
public:
    explicit TLinhaConsulta(const platform::db::Query& consulta) : consulta_(consulta) {}
    QVariant Valor(const QString& coluna) const override;

private:
    const platform::db::Query& consulta_;
};

// A stage's rows read from the database: the master statement (its :DataInicial and
// :DataFinal parameters take the period, in any letter case), and per master row the detail
// statements, whose parameters take the master row's columns of the same names. Every
// statement is prepared once, at its first use, and executed again for each period or row.
// The number of rows comes from a count over the same statement.
class TOrigemConsulta : public IOrigemDados {
public:
    TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                    std::vector<QString> sqlDetalhes = {}, bool contar = true);
    ~TOrigemConsulta() override;

    void Abrir(const QDate& inicio, const QDate& fim) override;
    void Fechar() override;
    int Quantidade() const override { return quantidade_; }
    void Reiniciar() override;
    const ILinhaDados* Proxima() override;
    void Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) override;

    // The statements executed since the connection's reading began (counts included).
    qint64 Execucoes() const { return execucoes_; }
    void ZerarExecucoes() { execucoes_ = 0; }

private:
    void AbrirMestre();
    platform::db::Query& Preparada(std::unique_ptr<platform::db::Query>& q, const QString& sql);

    platform::db::Connection& conexao_;
    QString sqlMestre_;
    std::vector<QString> sqlDetalhes_;
    bool contar_;
    std::unique_ptr<platform::db::Query> mestre_;
    std::unique_ptr<platform::db::Query> contagem_;
    std::vector<std::unique_ptr<platform::db::Query>> detalhes_;
    std::unique_ptr<TLinhaConsulta> linha_;
    QDate inicio_, fim_;
    int quantidade_ = 0;
    bool primeira_ = false;
    qint64 execucoes_ = 0;
};

// fiscalexport's data module: its one connection and the sources of the stages, each bound
// to its procedure (the company row, the Z reductions with their rates and coupon items, the
// entry and exit notes with their grouped detail and items, the people, the products, the
// CT-e).
class TBD {
public:
    // Connects; a failure raises EConexaoIntegracao with the message above and the error's
    // text.
    explicit TBD(const platform::db::ConnectionParams& params);
    explicit TBD(const framework::TConfigINI& config);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }
    TOrigensIntegracao Origens();

    // All reads of one generation share one read-only snapshot, so that a note and its lines,
    // or a note and its participant's line, come from one state of the database.
    void IniciarLeitura();
    void EncerrarLeitura();

    // The statements the sources executed since the last IniciarLeitura.
    qint64 Execucoes() const;

private:
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<TOrigemConsulta> empresa_, reducoes_, entradas_, saidas_, pessoas_, produtos_,
        ctes_;
};

// One run of the file over the data module: the reading snapshot around the stages of the
// accounting-integration file.
void GerarArquivoIntegracao(TBD& bd, TArquivoIntegracaoContabil& arquivo,
                            const TOpcoesIntegracao& opcoes, const QString& caminho);

}  // namespace tools::fiscalexport
