#pragma once

#include "platform/base/erro.h"
#include "tools/fiscalfiles/fiscalexport/core/origem_dados.h"

#include <QDate>
#include <QString>
#include <functional>

namespace tools::fiscalexport {

// A stage that failed on a row: the stage's text naming the row, then the error's own text.
class EDatabaseError : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

// The user asked the run to stop: it ends at the next row, without a file and without the
// stage error's text.
class ECancelamentoIntegracao : public platform::base::EErro {
public:
    ECancelamentoIntegracao() : EErro(QStringLiteral("Geração interrompida.")) {}
};

// The sources of the stages, in the program bound to its procedures. Nested sets: the
// reductions' rate detail (0) and coupon items (1); the notes' grouped detail (0) and items
// (1).
struct TOrigensIntegracao {
    IOrigemDados* Empresa = nullptr;
    IOrigemDados* ReducoesZ = nullptr;
    IOrigemDados* NFEntrada = nullptr;
    IOrigemDados* NFSaida = nullptr;
    IOrigemDados* Pessoas = nullptr;
    IOrigemDados* Produtos = nullptr;
    IOrigemDados* CTe = nullptr;
};

// What one run writes: the period, the chosen movements and the separator mode.
struct TOpcoesIntegracao {
    QDate Inicio;
    QDate Fim;
    bool ECF = false;
    bool Entradas = false;
    bool Saidas = false;
    bool CTe = false;
    bool Separadores = false;
};

// The default file name of a run on the date: "MRL_YYYYMMDD.TXT".
QString NomeArquivoIntegracaoPadrao(const QDate& data);

// The accounting-integration file: the stages that turn the period's rows into lines and the
// run that writes them. Lines are streamed to a temporary file beside the chosen one, which
// replaces it only when every stage ended without error; after an error there is no new
// file and an older one stays as it was.
class TArquivoIntegracaoContabil {
public:
    explicit TArquivoIntegracaoContabil(TOrigensIntegracao origens) : FOrigens(origens) {}

    // The run: EMP; per Z reduction its RZM, RZD and RZI lines (ECF); per entry note, then
    // per exit note, its NFM, NFD and NFI lines; the CAD lines; the PRD lines (when entries,
    // exits or ECF are chosen); the CTE then the CTI lines (CT-e); FIM. The file is
    // Windows-1252, every line ended by CR LF. The first error ends the run and passes on.
    void Gerar(const TOpcoesIntegracao& opcoes, const QString& arquivo);

    // The stages, each appending its lines to the output and adding to its counters.
    void GerarRegistroEmpresa(const QDate& inicio, const QDate& fim);
    void GerarRegistrosReducaoZ(const QDate& inicio, const QDate& fim);
    void GerarRegistrosNFEntrada(const QDate& inicio, const QDate& fim);
    void GerarRegistrosNFSaida(const QDate& inicio, const QDate& fim);
    void GerarRegistrosPessoa(const QDate& inicio, const QDate& fim);
    void GerarRegistrosProduto(const QDate& inicio, const QDate& fim);
    void GerarRegistrosCTe(const QDate& inicio, const QDate& fim);
    void GerarRegistroFim();

    // Zeroes the counters and the error count (done by Gerar).
    void Reiniciar();
    // Where the stages' lines go (Gerar sets the file); a test may collect them.
    void DefinirSaida(std::function<void(const QString&)> saida) { FSaida = std::move(saida); }
    bool Separadores = false;
    // The item progress bar: position and maximum after each row. It may raise
    // ECancelamentoIntegracao to stop the run, which passes on unchanged.
    std::function<void(int posicao, int total)> AoProgredir;
    // The overall progress bar (7 steps): its position after each stage of Gerar.
    std::function<void(int posicao)> AoConcluirEtapa;

    int FErros = 0;
    int FRZMCount = 0;
    int FRZDCount = 0;
    int FRZICount = 0;
    int FNFMCount = 0;
    int FNFDCount = 0;
    int FNFICount = 0;
    int FCADCount = 0;
    int FPRDCount = 0;
    int FCTECount = 0;
    int FCTICount = 0;

private:
    void Escrever(const QString& linha);
    void GerarRegistroRZD(const QString& chave, const QString& codigo, const QVariant& valor,
                          const QVariant& imposto);
    void GerarRegistrosNF(IOrigemDados* origem, bool saida, const QDate& inicio, const QDate& fim);
    // Walks the rows of a stage: opens the source for the period (errors pass unchanged),
    // runs `linha` on each row and adds to the master counter; an error on a row becomes
    // EDatabaseError with `descricao`'s text of the row. The source is closed after a
    // failure, and at the end unless `fechar` is false (a first pass of two).
    void Percorrer(IOrigemDados* origem, const QDate& inicio, const QDate& fim, int& contador,
                   const std::function<void(const ILinhaDados&)>& linha,
                   const std::function<QString(const ILinhaDados&)>& descricao, bool abrir = true,
                   bool fechar = true);

    TOrigensIntegracao FOrigens;
    std::function<void(const QString&)> FSaida;
};

}  // namespace tools::fiscalexport
