#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "banking/boleto_dm/store/configurar_boleto.h"
#include "banking/boletos/core/titulo_retorno.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

class QIODevice;

namespace banking {

class TFxBoleto;

inline const QString kMsgInformeDiretorioRetorno =
    QStringLiteral("Informe o diretório de retorno na configuração do boleto.");
inline const QString kMsgArquivoRetornoIndisponivel =
    QStringLiteral("O arquivo de retorno não está mais disponível.");
inline const QString kMsgRetornoAlteradoNaLeitura =
    QStringLiteral("O arquivo de retorno foi alterado durante a leitura.");
inline const QString kMsgRetornoAlterado =
    QStringLiteral("O arquivo de retorno foi alterado. Selecione-o novamente.");
inline const QString kMsgRetornoJaArquivado =
    QStringLiteral("Já existe um arquivo de retorno com o mesmo nome na pasta Bkp.");
inline const QString kMsgRetornoNaoArquivado =
    QStringLiteral("As baixas foram confirmadas. Não foi possível arquivar o retorno. ");
// A file that a title blocks (unknown, cancelled, underpaid, repeated): the first such title
// and the status the grid shows for it.
inline const QString kMsgRetornoBloqueado =
    QString::fromUtf8("O arquivo de retorno não pode ser processado. Título %1: %2");
inline const QString kPastaArquivoRetorno = QStringLiteral("Bkp");

// The return files of the configured folder and the one now loaded: its digest, the grid of
// its paid titles against the receivables and the settlements it would perform. A file is
// waiting while it is listed, loaded once read, and archived in "Bkp" once its settlements were
// committed and it was moved there.
class TProcessamentoRetornoBoleto {
public:
    // Reads the file (the stream) with a bank-slip component configured from the row given,
    // its DirArqRetorno and NomeArqRetorno set to the folder and name, then hands the component
    // to AoLer before it goes away.
    using TLeitorRetorno = std::function<void(
        bool TemConfig, const TCamposRegistro& Config, const QString& Pasta, const QString& Nome,
        QIODevice& Arquivo, const std::function<void(TFxBoleto&)>& AoLer)>;

    explicit TProcessamentoRetornoBoleto(TLeitorRetorno Leitor,
                                         QString Definicao = framework::kDefinicaoConexao);

    // The names of the regular files directly in the configured return folder, in the order
    // the file system gives them (none when the folder does not exist). Forgets the loaded
    // file first; an empty folder setting raises.
    QStringList ListarArquivos();
    // Forgets the loaded file and its settlements and closes the grid.
    void Esquecer();
    // Reads the file of the listed name. Whatever fails leaves nothing loaded.
    void Ler(const QString& Nome);
    // Settles the loaded file's open titles in one transaction and moves the file into "Bkp";
    // nothing is settled when a title blocks the file (kMsgRetornoBloqueado, the same rule that
    // keeps the tab's "Processar" disabled), the file changed since it was read or its twin is
    // in "Bkp". A
    // failed move after the commit keeps the file loaded without settlements, so that a second
    // call only moves it.
    void Processar(const QString& Usuario);

    const QString& Diretorio() const { return FDiretorio; }
    const QString& ArquivoCarregado() const { return FArquivoCarregado; }
    const QString& HashArquivo() const { return FHashArquivo; }
    const QVector<TBaixaRetornoBoleto>& Baixas() const { return FBaixas; }
    bool Carregado() const { return !FArquivoCarregado.isEmpty(); }
    // A loaded file without an unknown, cancelled, underpaid or repeated title.
    bool PodeProcessar() const { return Carregado() && FBloqueio.isEmpty(); }
    // The grid "DBTitulos": one row per paid title (received value above 0), in file order.
    platform::db::MemoryTable& Titulos() { return FTitulos; }

private:
    void PrepararTitulos();
    void CarregarTitulos(TFxBoleto& Boleto, const QString& TipoCobranca,
                         QVector<TBaixaRetornoBoleto>& Baixas, QString& Bloqueio);

    TLeitorRetorno FLeitor;
    QString FDefinicao;
    QString FDiretorio;
    QString FArquivoCarregado;
    QString FHashArquivo;
    QVector<TBaixaRetornoBoleto> FBaixas;
    // Why the loaded file cannot be processed (kMsgRetornoBloqueado), empty when it can.
    QString FBloqueio;
    platform::db::MemoryTable FTitulos;
};

}  // namespace banking
