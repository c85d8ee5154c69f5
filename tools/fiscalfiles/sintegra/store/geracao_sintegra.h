#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

namespace framework {
class TConfigINI;
}

namespace tools::sintegra {

inline const QString kMensagemFalhaConexaoSintegra =
    QStringLiteral("Não foi possível conectar ao Banco de dados: ");

// The database could not be opened: the program ends with this message, before any window.
class EConexaoSintegra : public platform::base::EErro {
public:
    using EErro::EErro;
};

// A run stopped by the user's cancel: nothing is written and no message is shown.
class ECancelamentoSintegra : public platform::base::EErro {
public:
    ECancelamentoSintegra() : EErro(QStringLiteral("Geração cancelada.")) {}
};

// The program's data module: its one connection.
class TBD {
public:
    // Connects; a failure raises EConexaoSintegra with the message above and the error's text.
    explicit TBD(const platform::db::ConnectionParams& params);
    explicit TBD(const framework::TConfigINI& config);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }

    // The purchase lines of the CFOPs of goods under tax substitution (1401, 1403, 1406, 1407,
    // 2401, 2403, 2406, 2407) get CST B "60" and no ICMS rate or base, in every period;
    // committed at once.
    void CorrigirItensEntrada();

private:
    std::unique_ptr<platform::db::Connection> conexao_;
};

// The choices of the generation window.
struct OpcoesSintegra {
    int mesInicial = 1;  // 1 to 12
    int mesFinal = 1;
    int ano = 0;
    bool retificacao = true;
    QString arquivo;
    bool notasFiscais = true;
    bool nfce = true;
    bool inventario = false;
    QDate dataInventario;

    QDate DataInicial() const { return QDate(ano, mesInicial, 1); }
    QDate DataFinal() const {
        const QDate d(ano, mesFinal, 1);
        return d.addDays(d.daysInMonth() - 1);
    }
};

// The control a refused choice points at, for the window to focus it.
enum class CampoSintegra { Nenhum, Arquivo, MesInicial, DataInventario, Ano };

struct RecusaSintegra {
    CampoSintegra campo = CampoSintegra::Nenhum;
    QString mensagem;
};

// The window's checks before a run, in their order; an empty message when all pass.
RecusaSintegra ValidarOpcoesSintegra(const OpcoesSintegra& opcoes);
// The year field's check (1990 to 2050): "Ano digitado inválido" otherwise.
bool AnoSintegraValido(const QString& texto);
// The proposed file: the folder setting as stored, the company's document, "_YYYYMMDD" of
// today and ".TXT".
QString ArquivoSintegraProposto(const QString& pasta, const QString& cnpjEmpresa,
                                const QDate& hoje);

// One generation: corrects the purchase lines, fills the SINTEGRA model from the company row
// and the procedures SP_SINTEGRA_* in one read-only snapshot, and writes the file.
class TGeracaoSintegra {
public:
    using Progresso = std::function<void(const QString& mensagem, int total, int posicao)>;

    explicit TGeracaoSintegra(TBD& bd);

    // The overall and item steps (the window's bars); a cancel is noticed at each of them.
    void SetProgressoGeral(Progresso p) { progressoGeral_ = std::move(p); }
    void SetProgressoItem(Progresso p) { progressoItem_ = std::move(p); }
    // The writer's own progress, shown as it comes (no cancel).
    void SetProgressoArquivo(Progresso p) { progressoArquivo_ = std::move(p); }
    void SetCancelado(std::function<bool()> c) { cancelado_ = std::move(c); }
    // Called once the model is filled, just before the file is written.
    void SetAntesDoArquivo(std::function<void()> f) { antesDoArquivo_ = std::move(f); }

    // Runs the generation; true when the file was written. The writer's findings are in
    // Erros(). A cancel raises ECancelamentoSintegra before the file is written; a database
    // or writer failure raises its error. The purchase-line correction stays committed.
    bool Gerar(const OpcoesSintegra& opcoes);
    const QStringList& Erros() const { return erros_; }

    // The model of the last run (for the tests).
    const ISintegra& Modelo() const { return sintegra_; }
    void DefinirRelogio(std::function<QDate()> hoje) { hoje_ = std::move(hoje); }

private:
    void Geral(const QString& mensagem, int total, int posicao);
    void Item(const QString& mensagem, int total, int posicao);
    void AdicionarProduto(int idProduto);
    void LerNotas(const OpcoesSintegra& opcoes);
    void LerConsumidor();
    void LerInutilizadas();
    void LerInventario(const OpcoesSintegra& opcoes);

    TBD& bd_;
    Progresso progressoGeral_, progressoItem_, progressoArquivo_;
    std::function<bool()> cancelado_;
    std::function<void()> antesDoArquivo_;
    std::function<QDate()> hoje_;
    QStringList erros_;
    ISintegra sintegra_;
};

}  // namespace tools::sintegra
