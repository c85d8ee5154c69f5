#pragma once

#include "tools/xmlexport/export/store/inutilizacoes_exportadas.h"

#include "platform/db/connection_params.h"

#include <QString>
#include <QUuid>
#include <functional>

namespace tools::xmlexport {

struct TContextoRoteiro;
class TConfigINI;
struct TTabelasRelatorio;
struct TEmpresaRelatorio;

// What the export run asks of the window: the archive's file dialog, the PDF summaries (the
// templates live beside the windows), the two buttons and the message boxes. The program
// wires the window's; tests script it.
class IInterfaceExportacao {
public:
    virtual ~IInterfaceExportacao() = default;
    // The open dialog "Criar novo arquivo de backup" (filter "Arquivos de backup (*.zip)|*.zip",
    // default extension "zip") offered with the name; empty when the operator cancels.
    virtual QString EscolherArquivoBackup(const QString& nomePadrao) = 0;
    // The summaries whose tables have rows written into the folder (GerarResumosPDF).
    virtual void GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                                 const QString& pasta) = 0;
    // "Processar" and "Fechar".
    virtual void HabilitarBotoes(bool habilitados) = 0;
    virtual void MostrarErro(const QString& titulo, const QString& mensagem) = 0;
    virtual void MostrarInformacao(const QString& titulo, const QString& mensagem) = 0;
};

// The reader of the point-of-sale databases' inutilizações (TExportacaoInutilizacoes::LerPDVs).
using TLeitorPDVs = std::function<void(const std::function<void(platform::db::Connection&)>&)>;

// What a run leaves for the caller to see.
struct TResultadoExportacao {
    int NFe = 0, NFCe = 0, Entradas = 0;  // files written per kind
    QString PastaTemporaria;              // the run's folder tree (left when it failed)
    QString ArquivoZip;                   // the archive chosen; empty when cancelled
    bool Publicado = false;
};

// The period export run (GerarArquivos): the preparation and the selection of the period's
// NF-e, NFC-e and entries by the options (nothing selected raises "Não foram localizados
// registros para o periodo informado."), then the writers into a fresh folder tree of the
// run's GUID under the temporary folder, the count check, the archive's file dialog, the PDF
// summaries beside the archive, the compression, the checks of the folder and the ZIP, the
// publishing and the clean-up, ending on "Geração de arquivos efetuado com sucesso!". Any
// failure after the selection is logged as "Exportacao nao concluida: <message>" and shown in
// the box "Erro"; nothing is published then. The database is only read.
class TExportacaoPeriodo {
public:
    TExportacaoPeriodo(TContextoRoteiro& contexto, IInterfaceExportacao& interface,
                       TLeitorPDVs lerPDVs);

    // The user's temporary folder (PastaTemporaria) unless tests give another; the GUID of
    // each run is new unless tests give one.
    QString PastaTemporariaBase;
    std::function<QUuid()> NovoGuid = [] { return QUuid::createUuid(); };

    TResultadoExportacao GerarArquivos();

private:
    void Executar(TResultadoExportacao& resultado);

    TContextoRoteiro& contexto_;
    IInterfaceExportacao& interface_;
    TLeitorPDVs lerPDVs_;
};

// The reader of the terminals in xmlexport.ini: for each section CONEXAO_PDV00 to
// CONEXAO_PDV04 present, its terminal's database read once per connection string (compared in
// upper case), through the terminal connection and the installation's login.
TLeitorPDVs LeitorPDVsConfigurados(TConfigINI& config, const platform::db::ConnectionParams& login,
                                   TLogTela& log);

}  // namespace tools::xmlexport
