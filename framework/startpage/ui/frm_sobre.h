#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QPixmap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {

// What the about window shows; the opener gathers it.
struct TDadosSobre {
    QString Razao;
    QString Fantasia;
    QString Documento;  // already formatted
    QString Versao;
    QString Banco;  // already formatted
    QString Computador;
    QString IP;
};

// The company row (formatted document) and the facts of this installation: program
// version, database version under its mask, computer name and first IPv4 address.
TDadosSobre LerDadosSobre();

// The modal window "Sobre o sistema": the company that uses the installation and the facts
// of the installation; the company names are copied with a double click. It only displays
// what it is handed.
class TfrmSobre_new : public TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmSobre_new(QWidget* parent = nullptr);
    ~TfrmSobre_new() override;

    void ExibirEmpresa(const QString& Razao, const QString& Fantasia, const QString& Documento);
    void ExibirInstalacao(const QString& Versao, const QString& Banco, const QString& Computador,
                          const QString& IP);
    void ExibirLogomarca(const QPixmap& logo);
    // Puts the label's caption on the clipboard.
    void CopiarNome(QLabel* Sender);

    // The window's design grid is 780 units wide; a design coordinate at the current width
    // (rounded multiply-divide).
    int Escalar(int unidades) const;

    QLabel* imgMarca = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblEmpresa = nullptr;
    QLabel* lblInstalacao = nullptr;
    QLabel* lblRazao = nullptr;
    QLabel* valorRazao = nullptr;
    QLabel* lblFantasia = nullptr;
    QLabel* valorFantasia = nullptr;
    QLabel* lblDocumento = nullptr;
    QLineEdit* edDocumento = nullptr;
    QLabel* lblVersao = nullptr;
    QLineEdit* edVersao = nullptr;
    QLabel* lblBanco = nullptr;
    QLineEdit* edBanco = nullptr;
    QLabel* lblComputador = nullptr;
    QLineEdit* edComputador = nullptr;
    QLabel* lblIP = nullptr;
    QLineEdit* edIP = nullptr;
    QLabel* lblDireitos = nullptr;
    QPushButton* btnFechar = nullptr;

protected:
    void FormCreate();
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The notice of lblDireitos for the year.
QString TextoDireitos(int ano);

// Gathers LerDadosSobre, shows the window modally over parent with the logo and frees it;
// a failure to read is shown through the message service.
void MostrarSobre(QWidget* parent, const QPixmap& logo = {});

}  // namespace framework
