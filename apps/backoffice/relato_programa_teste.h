#pragma once
// What a small program's test build of the first-day journey reports to the test: a line per
// event appended to a file ("janela: <title>", each message "<title>: <text>", "fim" when its
// job ended), the messages answered with their default button as no one is at the screen. The
// job starts when the test says so, by the file "<program>.iniciar" beside the report, once it
// has seen the program up and connected. Built with the tests only, never shipped.

#include "framework/messages/core/exibidor_sem_janelas.h"
#include "framework/messages/core/mensagem_control.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace backoffice::teste {

class TRelatoPrograma : public framework::TExibidorSemJanelas {
public:
    TRelatoPrograma(const QString& pasta, const QString& programa)
        : FArquivo(QDir(pasta).filePath(programa + QStringLiteral(".txt"))),
          FInicio(QDir(pasta).filePath(programa + QStringLiteral(".iniciar"))) {}

    // The window's title reported, then the job run (and "fim" reported) once the test asks.
    void AoIniciar(QWidget& janela, std::function<void()> tarefa) {
        Registrar(QStringLiteral("janela: ") + janela.windowTitle());
        auto* relogio = new QTimer(&janela);
        QObject::connect(relogio, &QTimer::timeout, &janela, [this, relogio, tarefa] {
            if (!QFile::exists(FInicio))
                return;
            relogio->stop();
            tarefa();
            Registrar(QStringLiteral("fim"));
        });
        relogio->start(100);
    }

    void Registrar(const QString& linha) {
        QFile f(FArquivo);
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            f.write(linha.toUtf8() + '\n');
        }
    }
    framework::TModalResult ExibirDialogo(const framework::TPedidoDialogo& pedido) override {
        Registrar(pedido.Titulo + QStringLiteral(": ") +
                  (pedido.Estruturada ? pedido.Estruturada->Descricao : pedido.Mensagem));
        return framework::TExibidorSemJanelas::ExibirDialogo(pedido);
    }

    // The report of the program in the folder BO_TESTE_JORNADA names, installed as the
    // program's message windows; none without the variable.
    static std::shared_ptr<TRelatoPrograma> Instalar(const QString& programa) {
        const QString pasta = qEnvironmentVariable("BO_TESTE_JORNADA");
        if (pasta.isEmpty()) {
            return nullptr;
        }
        auto relato = std::make_shared<TRelatoPrograma>(pasta, programa);
        framework::TMensagemControl::DefinirExibidor(relato);
        return relato;
    }

private:
    QString FArquivo;
    QString FInicio;
};

}  // namespace backoffice::teste
