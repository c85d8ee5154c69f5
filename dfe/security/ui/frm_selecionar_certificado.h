#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class QTableWidget;
class QPushButton;

namespace dfe {

class TDFeSSL;
class TListaCertificados;

// The certificate choice of the NF-e settings: the certificates the facade found (the A1
// folder's PKCS#12 files and the A3 tokens), one per line with holder, issuer, CNPJ/CPF,
// validity and source; expired ones (and ones not yet valid) are marked. Gives the serial
// number of the chosen certificate.
class TfrmSelecionarCertificado : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionarCertificado(const TListaCertificados& lista, QWidget* parent = nullptr,
                                       const QDateTime& agora = QDateTime::currentDateTime());

    // Serial number of the line chosen with "Selecionar" (or a double click); empty otherwise.
    QString NumeroSerieEscolhido() const { return escolhido_; }
    QTableWidget* Grade() const { return grade_; }
    QPushButton* BotaoSelecionar() const { return selecionar_; }

    static QString TextoSituacao(const QDateTime& inicio, const QDateTime& vencimento,
                                 const QDateTime& agora);

private:
    void Escolher();

    QTableWidget* grade_ = nullptr;
    QPushButton* selecionar_ = nullptr;
    QString escolhido_;
};

// Makes the facade's SelecionarCertificado open this window (modal over `parent`).
void InstalarSeletorCertificado(TDFeSSL& ssl, QWidget* parent = nullptr);

}  // namespace dfe
