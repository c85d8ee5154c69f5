#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "platform/db/connection.h"
#include "tax/rtc/core/catalogo_rtc.h"

#include <memory>

class QLineEdit;

namespace tax {

// "Buscar classificação tributária": the catalogue's classifications of one document kind,
// filtered by code or CST (exactly) or by a part of the description.
class TfrmRTCBuscaClassificacao : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmRTCBuscaClassificacao(QWidget* parent = nullptr);
    ~TfrmRTCBuscaClassificacao() override;

    // True with the chosen CCLASSTRIB when the user confirmed; false when cancelled or when the
    // list could not be loaded (the error is shown).
    static bool Selecionar(QWidget* Owner, const QString& Definicao,
                           TDocumentoClassificacaoRTC Documento, QString& Codigo);

    // Loads the list on a connection of the definition; false (error shown) on a failure.
    bool Carregar(const QString& Definicao, TDocumentoClassificacaoRTC Documento);
    void BuscaChange();

    QLineEdit* edBusca = nullptr;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
};

// The operation indicators (cIndOp) of the national NFS-e: code and description, filtered by a
// part of either.
class TfrmRTCBuscaIndicadorNFSe : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmRTCBuscaIndicadorNFSe(QWidget* parent = nullptr);

    // True with the chosen code when confirmed; false and an empty code when cancelled.
    static bool Selecionar(QWidget* Owner, const QString& CodigoAtual, QString& Codigo);

    void Posicionar(const QString& Codigo);
    void BuscaChange();

    QLineEdit* edBusca = nullptr;
};

}  // namespace tax
