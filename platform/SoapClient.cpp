/*
 * Fetches a SOAP service description with an HTTP GET, keeps the parsed SoapDescription, and then
 * posts one envelope per operation call to the address that description gives. connect must
 * succeed before call. A failed connect also drops any earlier description, so later calls throw
 * until a connect succeeds again. Every network wait goes through waitFor, which runs a nested
 * event loop bounded by the process-wide Limits and drops the user's input. Replies are owned by a
 * unique_ptr that hands them to deleteLater, so each one is freed by the event loop after the
 * method returns.
 */
#include "platform/SoapClient.h"

#include "platform/SoapEnvelope.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// A function-local static, so every SoapClient in the process shares one Limits, and setLimits
// changes the bounds of every later wait of every client.
SoapClient::Limits& currentLimits()
{
    static SoapClient::Limits limits;
    return limits;
}

// The reply is not deleted when the pointer goes out of scope; deleteLater leaves the freeing to
// the event loop.
struct LaterDelete {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using Reply = std::unique_ptr<QNetworkReply, LaterDelete>;

// Drops the user's input for its lifetime: a tap on a screen that waits
// does nothing, then or later.
class InputDropped : public QObject {
public:
    // The filter sits on the application object, so it sees the input meant for every window; with
    // no application instance, nothing is filtered.
    InputDropped()
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(this);
    }
    ~InputDropped() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

protected:
    // Returning true swallows only these input events; timers, network and paint events still
    // pass, so the nested loop keeps moving.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

// Runs a local event loop, the user's input dropped, until the reply is in
// or `bound` has passed (QTimer reads the monotonic clock); a reply not in
// by then is aborted and the result is false.
bool waitFor(QNetworkReply& reply, std::chrono::milliseconds bound)
{
    // A reply that is already finished skips the loop and the input filter entirely.
    if (!reply.isFinished()) {
        const InputDropped dropped;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(bound);
        loop.exec();
    }
    // After the loop, isFinished tells whether the reply came in or the deadline fired first.
    if (reply.isFinished())
        return true;
    reply.abort();
    return false;
}

// With no HTTP response at all, for example after a refused connection, the attribute is missing
// and toInt gives 0, so the error message reads "HTTP 0".
int httpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

SoapClient::Limits SoapClient::limits()
{
    return currentLimits();
}

SoapClient::Limits SoapClient::setLimits(Limits limits)
{
    // std::exchange stores the new bounds and returns the old ones, so a caller can put them back.
    return std::exchange(currentLimits(), limits);
}

SoapClient::SoapClient() : network_(std::make_unique<QNetworkAccessManager>()) {}

SoapClient::~SoapClient() = default;

bool SoapClient::connect(const QString& url, const QString& service)
{
    // Cleared first, so a failed connect leaves no earlier service behind.
    description_.reset();
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        || address.host().isEmpty())
        return false;
    const Reply reply(network_->get(QNetworkRequest(address)));
    if (!waitFor(*reply, limits().connection) || reply->error() != QNetworkReply::NoError || httpStatus(*reply) != 200)
        return false;
    std::optional<SoapDescription> description = readSoapDescription(reply->readAll(), service);
    if (!description)
        return false;
    description->address = address.resolved(QUrl(description->address)).toString();
    description_ = std::move(description);
    return true;
}

QString SoapClient::call(const QString& operation, const QString& text)
{
    if (!description_)
        throw SoapError(QStringLiteral("Sin conexión con el servicio"));
    const auto found = description_->operations.constFind(operation);
    if (found == description_->operations.cend())
        throw SoapError("El servicio no ofrece la operación " + operation);
    const SoapOperation& op = *found;

    QNetworkRequest request{QUrl(description_->address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    // The action goes in double quotes; an operation with no soapAction sends a pair of empty
    // quotes.
    request.setRawHeader("SOAPAction", '"' + op.soapAction.toUtf8() + '"');
    const Reply reply(network_->post(request, soap::envelope(op.bodyNamespace, op.bodyElement, op.parameter, text)));
    if (!waitFor(*reply, limits().call))
        throw SoapError(QStringLiteral("El servicio no respondió a tiempo"));
    // The envelope is read before the HTTP status is checked, so a Fault sent with HTTP 500
    // reports the service's fault text instead of the generic HTTP error.
    const std::optional<soap::Body> body = soap::readEnvelope(reply->readAll());
    if (body && body->fault)
        throw SoapError("Falla del servicio: " + body->text);
    if (reply->error() != QNetworkReply::NoError || httpStatus(*reply) != 200)
        throw SoapError("Error de comunicación con el servicio (HTTP " + QString::number(httpStatus(*reply)) + "): "
                        + reply->errorString());
    if (!body)
        throw SoapError(QStringLiteral("La respuesta del servicio no es un sobre SOAP"));
    return body->text;
}
