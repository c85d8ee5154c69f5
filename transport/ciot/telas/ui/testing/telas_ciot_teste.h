/*
 * Runs CIOT screens against a real test database while the operator's side is played by a script.
 * SetUp inserts the rows, composes the services, swaps in the scripted channel and logs a user in.
 * A test then sets the channel's resposta and consulta, opens an operation through Abrir or
 * AbrirDoMDFe, and checks the result in the channel's log, the recorded dialogs and the
 * operation's row. The same canal object is held by the fixture and by dependencias, so a script
 * changed during a test takes effect at the next call.
 */
#pragma once
// What the CIOT screens' tests share (test support, header only): a database with an ANTT
// homologation configuration, two open road manifests and users holding each combination of the
// MDF-e menu item's rights; the composition root's services with a scripted channel and an
// evidence store in a temporary folder; and a draft that passes the draft rules.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/combo_colunas.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "testsupport/qt/ambiente_qt.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"
#include "transport/ciot/operacao/core/testing/rascunhos_ciot_exemplo.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/testing/tela_banco_ciot_teste.h"

namespace transport::teste {

using TResposta = std::function<TRetornoCIOT(const TTentativaCIOT&)>;

inline const QString kAviso = QString::fromUtf8("Apresente o CIOT 123456789012 na fiscalização.");

// A channel that answers from the test's script: no answer makes the transmission fail.
class CanalRoteiro : public ICanalCIOT {
public:
    class Transmissao : public ITransmissaoCIOT {
    public:
        // The channel is kept by reference and must outlive the transmission; the attempt is
        // copied, so it stays as it was when prepared.
        Transmissao(CanalRoteiro& c, TTentativaCIOT t) : canal(c), tentativa(std::move(t)) {}
        QString DadosEnviados() const override {
            return QStringLiteral("{\"referencia\":\"%1\"}").arg(tentativa.Referencia);
        }
        TRetornoCIOT Transmitir() override {
            // Logged before the script is looked at, so a transmission that fails still leaves its
            // entry.
            canal.log.append(QStringLiteral("transmitir"));
            if (!canal.resposta)
                throw std::runtime_error("conexão perdida");
            return canal.resposta(tentativa);
        }
        CanalRoteiro& canal;
        TTentativaCIOT tentativa;
    };
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& t) override {
        log.append(QStringLiteral("preparar"));
        // Keeps the last prepared attempt, for a test to inspect what the screen handed over.
        preparada = t;
        return std::make_shared<Transmissao>(*this, t);
    }
    TRetornoCIOT Consultar(const TTentativaCIOT& t) override {
        log.append(QStringLiteral("consultar"));
        // Independent of resposta: a test can let the transmission fail and the query succeed, or
        // the reverse.
        if (!consulta)
            throw std::runtime_error("operadora fora do ar");
        return consulta(t);
    }
    QStringList log;
    TTentativaCIOT preparada;
    TResposta resposta;
    TResposta consulta;
};

// A ready script for resposta or consulta. It echoes the attempt's reference, so the answer
// belongs to the operation that asked, whatever reference was generated.
inline TRetornoCIOT Confirma(const TTentativaCIOT& t) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.CIOT = QStringLiteral("123456789012");
    r.Verificador = QStringLiteral("1234");
    r.ReferenciaOperacao = t.Referencia;
    r.Protocolo = QStringLiteral("PROT-1");
    r.DataEvento = 46753.5;
    r.Evidencia = QStringLiteral("{\"resposta\":\"ok\"}");
    r.Mensagem = QStringLiteral("Confirmado pela operadora.");
    r.AvisoTransportador = kAviso;
    return r;
}

// The refusing counterpart of Confirma: it ignores the attempt and sets no CIOT, protocol or
// reference, only the code, the message and the evidence.
inline TRetornoCIOT Rejeita(const TTentativaCIOT&) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcRejeitado;
    r.Codigo = QStringLiteral("204");
    r.Mensagem = QStringLiteral("Recusado pela operadora.");
    r.Evidencia = QStringLiteral("{\"erro\":204}");
    return r;
}

// The parse result is dereferenced unchecked, so the text must be a valid amount.
inline Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// A draft that passes the draft rules, prepared from manifest 1 when asked.
inline TRascunhoCIOT Completo(int manifesto = 0) {
    // Completo(2) gives origin 2, series 1, matching the manifests SetUp inserts; Completo() gives
    // 0 and 0, a draft with no manifest behind it.
    TRascunhoCIOT r = teste_operacao::RascunhoFracionadoExemplo();
    r.NumeroOrigem = manifesto;
    r.SerieOrigem = manifesto > 0 ? 1 : 0;
    return r;
}

class TelasCIOTTeste : public TelaBancoCIOTTeste {
public:
    void SetUp() override {
        TelaBancoCIOTTeste::SetUp();
        // The company is inserted only when absent, since a second row with the same id is not
        // wanted; the cities below are instead cleared and written anew, which leaves exactly the
        // two known ones.
        if (Contar("select count(*) from TBEMPRESA where EMP_IDEMPRESA = 1") == 0) {
            conexao->ExecSQL(
                "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF) values (1, "
                "'Transportes SA', '11222333000181')");
        }
        conexao->ExecSQL("delete from TBCIDADE");
        conexao->ExecSQL(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3550308, 'SAO "
            "PAULO', 'SP')");
        conexao->ExecSQL(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3304557, 'RIO DE "
            "JANEIRO', 'RJ')");
        conexao->ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA) values (1, 1, 'ANTT', 'H', 'Conta 1', 'SERIE1', 'S')");
        // Both manifests are in series 1, the series Recusa passes to AbrirDoMDFe.
        for (int numero : {1, 2}) {
            conexao->ExecSQL(
                "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, "
                "ID_MODALIDADE, VEICULO_PLACA) values (?, 1, '2027-01-01 08:00', 'A', 0, "
                "'ABC1D23')",
                {numero});
        }
        TAcessoCanalCIOT acesso;
        ComporCIOT(dependencias, &acesso);
        // Assigned after ComporCIOT has received dependencias, so that the scripted channel and
        // the temporary evidence store are the ones left in it.
        dependencias.Canal = canal;
        dependencias.Evidencia = std::make_shared<TEvidenciaCIOTWindows>(
            pasta.path() + "/evidencias", pasta.path() + "/chave");
        usuarios.completo = Usuario("CIOT", "S", "S");
        usuarios.inclui = Usuario("INCLUI", "S", "N");
        usuarios.altera = Usuario("ALTERA", "N", "S");
        usuarios.nenhum = Usuario("NENHUM", "N", "N");
        // The default user has both rights; a test of another combination calls Entrar again with
        // that user's code.
        Entrar(usuarios.completo);
    }
    // The window goes first, while the session and the connection still exist, and takes the tab
    // with it, so janela must not be used afterwards. The base class then removes the message
    // recorder.
    void TearDown() override {
        tela.reset();
        framework::EncerrarUsuarioSessao();
        TelaBancoCIOTTeste::TearDown();
    }
    // Creates an active user and returns its code. The rights row is written only when inserting
    // or altering is granted, so the user made with "N", "N" has no row for btnMDFe at all, rather
    // than a row of refusals.
    int Usuario(const char* apelido, const char* inserir, const char* alterar) {
        const int codigo =
            conexao->ExecScalar("select next value for GEN_TBUSUARIO_ID from RDB$DATABASE").toInt();
        conexao->ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_SENHA) values (?, ?, ?, 'U', 'S', 'x')",
            {codigo, QString::fromLatin1(apelido), QString::fromLatin1(apelido)});
        if (QByteArray(inserir) == "S" || QByteArray(alterar) == "S") {
            conexao->ExecSQL("execute procedure SP_TBUSUARIODIREITO_INSERIR(?, ?, ?, ?, ?, ?, ?)",
                             {codigo, QStringLiteral("btnMDFe"), QStringLiteral("S"),
                              QString::fromLatin1(inserir), QString::fromLatin1(alterar),
                              QStringLiteral("N"), QStringLiteral("N")});
        }
        return codigo;
    }
    // Ends the current session before creating the next, so it can be called in the middle of a
    // test. The layout file is pointed into the temporary folder before the session starts for the
    // user.
    void Entrar(int codigo) {
        framework::EncerrarUsuarioSessao();
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(codigo);
    }
    qint64 Contar(const char* sql) { return conexao->ExecScalar(sql).toLongLong(); }
    QString Situacao(qint64 id) {
        return conexao
            ->ExecScalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id})
            .toString()
            .trimmed();
    }
    // The tab embedded, as in the list, in a 1366x768 window.
    TfrmCIOTCadastro& Abrir(const TRascunhoCIOT& r) {
        // The operation is opened with the full user's code and both flags true, whoever is logged
        // in. A second call replaces tela and destroys the earlier window, so a reference returned
        // before is no longer valid.
        janela = EmbutirCadastroCIOT(tela);
        janela->AbrirOperacao(r, dependencias, usuarios.completo, true, true);
        tela->show();
        // Activating the window and running the pending events lets later setFocus calls and key
        // clicks reach the fields.
        QApplication::setActiveWindow(tela.get());
        QApplication::processEvents();
        return *janela;
    }
    // The payment of the declaration page typed as a user would, and the check box ticked.
    static void Pagamento(TfrmCIOTCadastro& j) {
        // The page has to be the current one first, because a field on a hidden page cannot take
        // the focus.
        j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
        QApplication::processEvents();
        for (auto [editor, texto] :
             {std::pair<QLineEdit*, const char*>{j.edReferencia, "123456789012"},
              {j.edBanco, "001"},
              {j.edAgencia, "1234"},
              {j.edConta, "998877"}}) {
            editor->setFocus();
            // Selecting the old text makes the typed keys replace it instead of adding to it.
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(texto));
        }
        j.ckConferiPagamento->setChecked(true);
    }
    QStringList Mensagens() const {
        QStringList t;
        // Gives "title: text" for each recorded dialog, in order; a structured message contributes
        // its description instead of the plain text.
        for (const auto& d : exibidor->Dialogos)
            t.append(d.Titulo + ": " + (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem));
        return t;
    }
    // The refusal's text of AbrirDoMDFe, or "" when it returned.
    QString Recusa(int numero, std::int64_t* id = nullptr) {
        // Only ERecusa is turned into text; any other exception goes on to the test and fails it.
        // The id is written only when AbrirDoMDFe returns, so after a refusal the caller's value
        // is unchanged.
        try {
            const std::int64_t r = TfrmCIOTCadastro::AbrirDoMDFe(nullptr, numero, 1, dependencias);
            if (id)
                *id = r;
        } catch (const platform::base::ERecusa& e) {
            return e.Mensagem();
        }
        return QString();
    }
    std::int64_t DoMDFe(int numero) {
        // Stays -1 after a refusal; the expectation records the failure without stopping the test.
        std::int64_t id = -1;
        const QString erro = Recusa(numero, &id);
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        return id;
    }

    // Declared before the members that use it, so the folder is removed after dependencias and its
    // evidence store are destroyed.
    QTemporaryDir pasta;
    std::shared_ptr<CanalRoteiro> canal = std::make_shared<CanalRoteiro>();
    TDependenciasCIOT dependencias;
    struct {
        int completo = 0, inclui = 0, altera = 0, nenhum = 0;
    } usuarios;
    // Owns the window, and through Qt's parent link the tab; janela only points into it and is
    // null until Abrir.
    std::unique_ptr<QWidget> tela;
    TfrmCIOTCadastro* janela = nullptr;
};

}  // namespace transport::teste
