#pragma once

#include <QStringList>

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"

class QLabel;
class QSpinBox;

namespace purchasing {

// "Consultar notas fiscais emitidas contra o CNPJ": the distribution query from the last NSU
// stored, each page stored as it comes, the pause between pages, and a question when the last
// complete query is less than an hour old.
class TfrmDistribuicaoDFeConsultar : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmDistribuicaoDFeConsultar(QWidget* parent = nullptr,
                                          const QString& Definicao = framework::kDefinicaoConexao);

    // Shows the last NSU stored.
    void Carregar();
    // True when the query ran to the end; a refusal propagates after the clean-up.
    bool ConsultarDocumentos();
    // Set as soon as one page has been stored.
    bool Consultou() const { return FConsultou; }
    // The reasons of the documents the last query refused (nothing of them stored; the query
    // went past them), in NSU order.
    const QStringList& Recusados() const { return FRecusados; }

    QSpinBox* edtUltimoNSU = nullptr;
    QLabel* lblTotalDocumentos = nullptr;
    QLabel* lblRecusados = nullptr;

private:
    void Avancar(int NSU, int Total, bool Aguardar);

    QString FDefinicao;
    bool FConsultou = false;
    QStringList FRecusados;
};

namespace mensagens_distribuicao {
inline const QString kTituloDistribuicao = QString::fromUtf8("Distribuição DF-e");
inline const QString kPerguntaIntervalo = QString::fromUtf8(
    "Última consulta completa foi feita às %1, aguarde %2 minutos para efetuar uma nova "
    "consulta, deseja continuar mesmo assim?");
inline const QString kAguardandoIntervalo =
    QStringLiteral("Aguardando intervalo entre consultas...");
inline constexpr int kIntervaloPaginasMs = 3000;
inline const QString kDocumentosRecusados =
    QString::fromUtf8("Documentos recusados, não gravados:\r\n%1");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
