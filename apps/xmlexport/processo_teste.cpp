// The exporter for the test of its run as a process, built with the tests only and never
// shipped: the program of programa_xmlexport.h with a hook that answers the archive's file
// dialog from the environment, records what the operator would have seen, presses
// "Processar" on the period and the options given, then "Fechar".
//
// BO_TESTE_XMLEXPORT_REGISTRO  file receiving one JSON object per line: each offer of the file
//                              dialog {"evento":"arquivo","nome":...}, each message box
//                              {"evento":"mensagem","tipo":...,"titulo":...,"mensagem":...},
//                              each notification and, once "Processar" returned, {"evento":"fim"}
// BO_TESTE_XMLEXPORT_ARQUIVO   the dialog's answer (empty: the operator cancels it)
// BO_TESTE_XMLEXPORT_PERIODO   "yyyy-MM-dd,yyyy-MM-dd", the period's first and last days
// BO_TESTE_XMLEXPORT_OPCOES    "ckNome=1,ckOutro=0": option boxes ticked or cleared
#include "apps/xmlexport/programa_xmlexport.h"
#include "framework/messages/core/exibidor_sem_janelas.h"
#include "framework/messages/core/mensagem_control.h"
#include "tools/xmlexport/ui/ui/frm_principal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using tools::xmlexport::TfrmPrincipal;

void Registrar(const QJsonObject& linha) {
    QFile arquivo(qEnvironmentVariable("BO_TESTE_XMLEXPORT_REGISTRO"));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
        arquivo.write(QJsonDocument(linha).toJson(QJsonDocument::Compact) + '\n');
    }
}

// The message service's windows replaced by a record; each box answers with its default button.
class TExibidorRegistro : public framework::TExibidorSemJanelas {
public:
    framework::TModalResult ExibirDialogo(const framework::TPedidoDialogo& pedido) override {
        Registrar({{QStringLiteral("evento"), QStringLiteral("mensagem")},
                   {QStringLiteral("tipo"), static_cast<int>(pedido.Tipo)},
                   {QStringLiteral("titulo"), pedido.Titulo},
                   {QStringLiteral("mensagem"), pedido.Mensagem}});
        return TExibidorSemJanelas::ExibirDialogo(pedido);
    }
    void Notificar(const framework::TPedidoNotificacao& pedido) override {
        Registrar({{QStringLiteral("evento"), QStringLiteral("notificacao")},
                   {QStringLiteral("titulo"), pedido.Titulo},
                   {QStringLiteral("mensagem"), pedido.Texto}});
    }
};

[[noreturn]] void Recusar(const QString& motivo) {
    std::fprintf(stderr, "xmlexport_processo_teste: %s\n", qPrintable(motivo));
    std::fflush(stderr);
    std::_Exit(2);
}

template <typename T>
T* Controle(TfrmPrincipal& janela, const QString& nome) {
    auto* c = janela.findChild<T*>(nome);
    if (c == nullptr) {
        Recusar(QStringLiteral("no control ") + nome);
    }
    return c;
}

void DefinirPeriodo(TfrmPrincipal& janela) {
    const QString texto = qEnvironmentVariable("BO_TESTE_XMLEXPORT_PERIODO");
    if (texto.isEmpty()) {
        return;
    }
    const QStringList dias = texto.split(QLatin1Char(','));
    const QDate inicial = QDate::fromString(dias.value(0), Qt::ISODate);
    const QDate final = QDate::fromString(dias.value(1), Qt::ISODate);
    if (dias.size() != 2 || !inicial.isValid() || !final.isValid()) {
        Recusar(QStringLiteral("bad period ") + texto);
    }
    Controle<QDateEdit>(janela, QStringLiteral("edtDataInicial"))->setDate(inicial);
    Controle<QDateEdit>(janela, QStringLiteral("edtDataFinal"))->setDate(final);
}

void DefinirOpcoes(TfrmPrincipal& janela) {
    const QString texto = qEnvironmentVariable("BO_TESTE_XMLEXPORT_OPCOES");
    for (const QString& opcao : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList partes = opcao.split(QLatin1Char('='));
        if (partes.size() != 2 ||
            (partes[1] != QLatin1String("0") && partes[1] != QLatin1String("1"))) {
            Recusar(QStringLiteral("bad option ") + opcao);
        }
        auto* caixa = Controle<QCheckBox>(janela, partes[0]);
        if (!caixa->isEnabled()) {
            Recusar(QStringLiteral("option not enabled ") + partes[0]);
        }
        // A click, as the operator ticks it, so that the boxes that follow it react.
        if (caixa->isChecked() != (partes[1] == QLatin1String("1"))) {
            caixa->click();
        }
    }
}

void Preparar(TfrmPrincipal& janela) {
    if (qEnvironmentVariable("BO_TESTE_XMLEXPORT_REGISTRO").isEmpty()) {
        Recusar(QStringLiteral("BO_TESTE_XMLEXPORT_REGISTRO not set"));
    }
    framework::TMensagemControl::DefinirExibidor(std::make_shared<TExibidorRegistro>());
    janela.EscolherArquivoBackup = [](const QString& nomePadrao) {
        Registrar({{QStringLiteral("evento"), QStringLiteral("arquivo")},
                   {QStringLiteral("nome"), nomePadrao}});
        return qEnvironmentVariable("BO_TESTE_XMLEXPORT_ARQUIVO");
    };
    QTimer::singleShot(0, &janela, [&janela] {
        DefinirPeriodo(janela);
        DefinirOpcoes(janela);
        Controle<QPushButton>(janela, QStringLiteral("btnProcessar"))->click();
        Registrar({{QStringLiteral("evento"), QStringLiteral("fim")}});
        Controle<QPushButton>(janela, QStringLiteral("btnFechar"))->click();
    });
}

}  // namespace

int main(int argc, char** argv) {
    return xmlexport::ExecutarXmlexport(argc, argv, Preparar);
}
